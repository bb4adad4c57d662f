#pragma once

#include "framework/core/object/TorvoObject.h"
#include "framework/core/serialization/Serialization.h"

#include <limits>

// An abstract reader of structured data. Serialization.h has the rules of use.
struct DeserializationContext : TorvoObject {
    jmp_buf *jmpBuf; // when set, a failure jumps there with its code
    int status;      // the latest failure, which no success clears
    const char *(*errorString)(int status);

    void (*beginStructure)(DeserializationContext *self, const char *key);
    size_t (*beginDictionary)(DeserializationContext *self, const char *key); // returns the number of pairs
    size_t (*beginArray)(DeserializationContext *self, const char *key);      // returns the number of elements
    void (*endStructure)(DeserializationContext *self);
    void (*endDictionary)(DeserializationContext *self);
    void (*endArray)(DeserializationContext *self);

    // A read that fails gives 0, false or null. One that succeeds never gives a null string.
    bool (*readBoolean)(DeserializationContext *self, const char *key);
    int8_t (*readInt8)(DeserializationContext *self, const char *key);
    uint8_t (*readUInt8)(DeserializationContext *self, const char *key);
    int16_t (*readInt16)(DeserializationContext *self, const char *key);
    uint16_t (*readUInt16)(DeserializationContext *self, const char *key);
    int32_t (*readInt32)(DeserializationContext *self, const char *key);
    uint32_t (*readUInt32)(DeserializationContext *self, const char *key);
    int64_t (*readInt64)(DeserializationContext *self, const char *key);
    uint64_t (*readUInt64)(DeserializationContext *self, const char *key);
    float (*readFloat)(DeserializationContext *self, const char *key);
    double (*readDouble)(DeserializationContext *self, const char *key);
    int (*readEnumeration)(DeserializationContext *self, const char *key, ...);
    uint8_t (*readBitfield8)(DeserializationContext *self, const char *key, ...);
    uint16_t (*readBitfield16)(DeserializationContext *self, const char *key, ...);
    uint32_t (*readBitfield32)(DeserializationContext *self, const char *key, ...);
    uint64_t (*readBitfield64)(DeserializationContext *self, const char *key, ...);

    // Strings, blobs and keys last as long as the context and the data that it reads.
    const char *(*readString)(DeserializationContext *self, const char *key);
    const void *(*readBlob)(DeserializationContext *self, const char *key, size_t *outLength);

    // Only inside a dictionary. Reading with the very pointer returned selects that pair, even if its key repeats.
    const char *(*readNextDictionaryKey)(DeserializationContext *self);
    bool (*hasDictionaryKey)(DeserializationContext *self, const char *key);
};

// Leaves every operation null, for the subclass to fill in.
bool DeserializationContext_init(DeserializationContext *self);
void DeserializationContext_dispose(TorvoObject *object);

// Fills in the eleven number operations from one function template, which `choose` names:
//   []<typename Number>(Number) { return &Thing_readNumber<Number>; }
template <typename Choose>
void DeserializationContext_setNumberOperations(DeserializationContext *self, Choose choose) {
    self->readBoolean = choose(bool{});
    self->readInt8 = choose(int8_t{});
    self->readUInt8 = choose(uint8_t{});
    self->readInt16 = choose(int16_t{});
    self->readUInt16 = choose(uint16_t{});
    self->readInt32 = choose(int32_t{});
    self->readUInt32 = choose(uint32_t{});
    self->readInt64 = choose(int64_t{});
    self->readUInt64 = choose(uint64_t{});
    self->readFloat = choose(float{});
    self->readDouble = choose(double{});
}

// A subclass reads bitfields of every width with one function of this type.
using BitfieldReader = uint64_t(DeserializationContext *self, const char *key, const BitNames &names);

// The operation for one width: gathers the names and hands them to `read`.
template <BitfieldReader *read, typename Bits>
Bits DeserializationContext_readBitfield(DeserializationContext *self, const char *key, ...) {
    va_list arguments;
    va_start(arguments, key);
    const char *firstName = va_arg(arguments, const char *);
    BitNames names = Serialization_takeBitNames(std::numeric_limits<Bits>::digits, firstName, arguments);
    va_end(arguments);
    return static_cast<Bits>(read(self, key, names));
}

template <BitfieldReader *read>
void DeserializationContext_setBitfieldOperations(DeserializationContext *self) {
    self->readBitfield8 = DeserializationContext_readBitfield<read, uint8_t>;
    self->readBitfield16 = DeserializationContext_readBitfield<read, uint16_t>;
    self->readBitfield32 = DeserializationContext_readBitfield<read, uint32_t>;
    self->readBitfield64 = DeserializationContext_readBitfield<read, uint64_t>;
}
