#pragma once

#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/serialization/DataDeserializationContext.h"
#include "framework/core/serialization/DataSerializationContext.h"
#include "tests/support/Owned.h"

// Reads metadata from a JSON text. Whatever is accepted must also be written, and read once more.
template <typename Class>
void fuzzMetadata(const uint8_t *data, size_t size, Class *(*deserialize)(DeserializationContext *),
                  void (*serialize)(const Class *, SerializationContext *)) {
    auto reader = owned(JSONDeserializationContext_createWithString(reinterpret_cast<const char *>(data), size));
    auto object = owned(deserialize(reader.get()));
    if (object == nullptr) {
        return;
    }
    reader.reset(); // the object must have kept its own copies

    auto writer = owned(DataSerializationContext_create());
    serialize(object.get(), writer.get());
    DataValue tree = *DataSerializationContext_result(writer.get());
    if (owned(deserialize(owned(DataDeserializationContext_create(tree)).get())) == nullptr) {
        abort();
    }
    valueDispose(&tree);
}
