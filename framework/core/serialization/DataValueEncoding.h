#pragma once

// A tree of data values has no fixed shape, so its encoding spells out the type of every value:
//   ["structure", ["play_sound", "DATA_TYPE_BOOLEAN", true, "sizes", "DATA_TYPE_ARRAY", ["DATA_TYPE_INT8", 3]]]
// Both functions begin and end the context's root themselves.

#include "framework/core/data/DataValue.h"
#include "framework/core/serialization/DeserializationContext.h"
#include "framework/core/serialization/SerializationContext.h"

// Copying and disposing a tree recurse, so a file may not nest containers deeper than this. The root counts as one.
inline constexpr int DATA_VALUE_MAX_DEPTH = 256;

// Pointer values are left out, and a root that is no container is written as an empty array.
// Test the context's status afterwards.
void DataValue_serialize(const DataValue *value, SerializationContext *context);

// Returns an owned container, or boolean false on any failure.
DataValue DataValue_deserialize(DeserializationContext *context);
