#pragma once

#include "framework/core/json/JSONEmitter.h"
#include "framework/core/json/JSONSerialization.h"
#include "framework/core/serialization/SerializationContext.h"

// Writes a JSON document. An enumeration becomes its name, a bitfield an array of the names of its set bits, and a
// blob a base64 string.
struct JSONSerializationContext : SerializationContext {
    struct OpenContainer {
        JSONNode *container;
        JSONContainerKind kind;
    };

    JSONNode *root;
    JSONNode *current; // the innermost open container, or null
    JSONContainerKind currentKind;
    OpenContainer *stack; // the containers around `current`, outermost first
    size_t stackAllocated;
    size_t stackCount;
    bool ownsRoot;
};

JSONSerializationContext *JSONSerializationContext_create();
bool JSONSerializationContext_init(JSONSerializationContext *self);
void JSONSerializationContext_dispose(TorvoObject *object);

// Like the emitter's functions, but these also fail unless the root has been closed and the status is 0.
char *JSONSerializationContext_writeToString(JSONSerializationContext *self, JSONTextLayout layout, size_t *outLength,
                                             JSONEmitFailure *outFailure);
bool JSONSerializationContext_writeToFile(JSONSerializationContext *self, JSONTextLayout layout, const char *filePath,
                                          JSONEmitFailure *outFailure);

// A tree for the caller to dispose, or null. The first call hands over the context's own, which must then outlive
// every further writing out; later calls give copies of it.
JSONNode *JSONSerializationContext_writeToJSONNode(JSONSerializationContext *self);

void JSONSerializationContext_beginStructure(SerializationContext *context, const char *key);
void JSONSerializationContext_beginDictionary(SerializationContext *context, const char *key);
void JSONSerializationContext_beginArray(SerializationContext *context, const char *key);
void JSONSerializationContext_endStructure(SerializationContext *context);
void JSONSerializationContext_endDictionary(SerializationContext *context);
void JSONSerializationContext_endArray(SerializationContext *context);
void JSONSerializationContext_writeEnumeration(SerializationContext *context, const char *key, int value, ...);
void JSONSerializationContext_writeBitfield(SerializationContext *context, const char *key, uint64_t value,
                                            const BitNames &names);
// A null string fails with SERIALIZATION_ERROR_INCORRECT_API_USAGE.
void JSONSerializationContext_writeString(SerializationContext *context, const char *key, const char *string);
void JSONSerializationContext_writeBlob(SerializationContext *context, const char *key, const void *bytes,
                                        size_t length);

// Defined for the eleven types below.
template <typename Number>
void JSONSerializationContext_writeNumber(SerializationContext *context, const char *key, Number value);

inline constexpr auto JSONSerializationContext_writeBoolean = JSONSerializationContext_writeNumber<bool>;
inline constexpr auto JSONSerializationContext_writeInt8 = JSONSerializationContext_writeNumber<int8_t>;
inline constexpr auto JSONSerializationContext_writeUInt8 = JSONSerializationContext_writeNumber<uint8_t>;
inline constexpr auto JSONSerializationContext_writeInt16 = JSONSerializationContext_writeNumber<int16_t>;
inline constexpr auto JSONSerializationContext_writeUInt16 = JSONSerializationContext_writeNumber<uint16_t>;
inline constexpr auto JSONSerializationContext_writeInt32 = JSONSerializationContext_writeNumber<int32_t>;
inline constexpr auto JSONSerializationContext_writeUInt32 = JSONSerializationContext_writeNumber<uint32_t>;
inline constexpr auto JSONSerializationContext_writeInt64 = JSONSerializationContext_writeNumber<int64_t>;
inline constexpr auto JSONSerializationContext_writeUInt64 = JSONSerializationContext_writeNumber<uint64_t>;
inline constexpr auto JSONSerializationContext_writeFloat = JSONSerializationContext_writeNumber<float>;
inline constexpr auto JSONSerializationContext_writeDouble = JSONSerializationContext_writeNumber<double>;
inline constexpr auto JSONSerializationContext_writeBitfield8 =
    SerializationContext_writeBitfield<JSONSerializationContext_writeBitfield, uint8_t>;
inline constexpr auto JSONSerializationContext_writeBitfield16 =
    SerializationContext_writeBitfield<JSONSerializationContext_writeBitfield, uint16_t>;
inline constexpr auto JSONSerializationContext_writeBitfield32 =
    SerializationContext_writeBitfield<JSONSerializationContext_writeBitfield, uint32_t>;
inline constexpr auto JSONSerializationContext_writeBitfield64 =
    SerializationContext_writeBitfield<JSONSerializationContext_writeBitfield, uint64_t>;
