#pragma once

#include "framework/core/json/JSONSerialization.h"
#include "framework/core/serialization/DeserializationContext.h"

// Reads, once, a JSON document like those that JSONSerializationContext writes. A number may be read as any type that
// it fits, losing its fraction. The strings, keys and blobs that are read last until the context is disposed.
struct JSONDeserializationContext : DeserializationContext {
    struct OpenContainer {
        JSONNode *container;
        size_t position;
        JSONContainerKind kind;
    };

    JSONNode *root;    // null when there is nothing to read
    JSONNode *current; // the innermost open container: null before the root is begun, the root after it is ended
    JSONContainerKind currentKind;
    OpenContainer *stack; // the containers around `current`, outermost first
    size_t stackAllocated;
    size_t stackCount;
    size_t position; // of an array's next element, or a dictionary's next key
    bool finished;   // the root has been ended
    void **blobs;
    size_t blobCount;
};

// A text that cannot be read or parsed, or a null node, still gives a context, with the status
// JSON_SERIALIZATION_ERROR_PARSE_FAILED. A node is copied. Main thread only.
JSONDeserializationContext *JSONDeserializationContext_createWithFile(const char *filePath);
JSONDeserializationContext *JSONDeserializationContext_createWithString(const char *text, size_t length);
JSONDeserializationContext *JSONDeserializationContext_createWithJSONNode(const JSONNode *node);
bool JSONDeserializationContext_initWithFile(JSONDeserializationContext *self, const char *filePath);
bool JSONDeserializationContext_initWithString(JSONDeserializationContext *self, const char *text, size_t length);
bool JSONDeserializationContext_initWithJSONNode(JSONDeserializationContext *self, const JSONNode *node);
void JSONDeserializationContext_dispose(TorvoObject *object);

void JSONDeserializationContext_beginStructure(DeserializationContext *context, const char *key);
size_t JSONDeserializationContext_beginDictionary(DeserializationContext *context, const char *key);
size_t JSONDeserializationContext_beginArray(DeserializationContext *context, const char *key);
void JSONDeserializationContext_endStructure(DeserializationContext *context);
void JSONDeserializationContext_endDictionary(DeserializationContext *context);
void JSONDeserializationContext_endArray(DeserializationContext *context);
int JSONDeserializationContext_readEnumeration(DeserializationContext *context, const char *key, ...);
uint64_t JSONDeserializationContext_readBitfield(DeserializationContext *context, const char *key,
                                                 const BitNames &names);
const char *JSONDeserializationContext_readString(DeserializationContext *context, const char *key);
const void *JSONDeserializationContext_readBlob(DeserializationContext *context, const char *key, size_t *outLength);
const char *JSONDeserializationContext_readNextDictionaryKey(DeserializationContext *context);
bool JSONDeserializationContext_hasDictionaryKey(DeserializationContext *context, const char *key);

// Defined for the eleven types below. A number out of range fails; a narrow integer is then its nearest limit.
template <typename Number>
Number JSONDeserializationContext_readNumber(DeserializationContext *context, const char *key);

inline constexpr auto JSONDeserializationContext_readBoolean = JSONDeserializationContext_readNumber<bool>;
inline constexpr auto JSONDeserializationContext_readInt8 = JSONDeserializationContext_readNumber<int8_t>;
inline constexpr auto JSONDeserializationContext_readUInt8 = JSONDeserializationContext_readNumber<uint8_t>;
inline constexpr auto JSONDeserializationContext_readInt16 = JSONDeserializationContext_readNumber<int16_t>;
inline constexpr auto JSONDeserializationContext_readUInt16 = JSONDeserializationContext_readNumber<uint16_t>;
inline constexpr auto JSONDeserializationContext_readInt32 = JSONDeserializationContext_readNumber<int32_t>;
inline constexpr auto JSONDeserializationContext_readUInt32 = JSONDeserializationContext_readNumber<uint32_t>;
inline constexpr auto JSONDeserializationContext_readInt64 = JSONDeserializationContext_readNumber<int64_t>;
inline constexpr auto JSONDeserializationContext_readUInt64 = JSONDeserializationContext_readNumber<uint64_t>;
inline constexpr auto JSONDeserializationContext_readFloat = JSONDeserializationContext_readNumber<float>;
inline constexpr auto JSONDeserializationContext_readDouble = JSONDeserializationContext_readNumber<double>;
inline constexpr auto JSONDeserializationContext_readBitfield8 =
    DeserializationContext_readBitfield<JSONDeserializationContext_readBitfield, uint8_t>;
inline constexpr auto JSONDeserializationContext_readBitfield16 =
    DeserializationContext_readBitfield<JSONDeserializationContext_readBitfield, uint16_t>;
inline constexpr auto JSONDeserializationContext_readBitfield32 =
    DeserializationContext_readBitfield<JSONDeserializationContext_readBitfield, uint32_t>;
inline constexpr auto JSONDeserializationContext_readBitfield64 =
    DeserializationContext_readBitfield<JSONDeserializationContext_readBitfield, uint64_t>;
