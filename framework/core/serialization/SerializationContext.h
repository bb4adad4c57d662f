/*
 * Defines a writer as a table of function pointers, with templates that let a subclass fill in the
 * number and bitfield entries from a few functions. SerializationContext_init clears the whole
 * struct, so it must run before any operation is set. The subclass then assigns the container,
 * enumeration, string and blob operations itself. A bitfield call enters a variadic wrapper for
 * its width, which gathers the names and hands them to the subclass's single function.
 */
#pragma once

#include "framework/core/object/TorvoObject.h"
#include "framework/core/serialization/Serialization.h"

#include <limits>

// An abstract writer of structured data. Serialization.h has the rules of use.
struct SerializationContext : TorvoObject {
    // Null after init, so until a buffer is supplied a failure only sets `status`.
    jmp_buf *jmpBuf; // when set, a failure jumps there with its code
    int status;      // the latest failure, which no success clears
    const char *(*errorString)(int status);

    void (*beginStructure)(SerializationContext *self, const char *key);
    void (*beginDictionary)(SerializationContext *self, const char *key);
    void (*beginArray)(SerializationContext *self, const char *key);
    void (*endStructure)(SerializationContext *self);
    void (*endDictionary)(SerializationContext *self);
    void (*endArray)(SerializationContext *self);

    void (*writeBoolean)(SerializationContext *self, const char *key, bool value);
    void (*writeInt8)(SerializationContext *self, const char *key, int8_t value);
    void (*writeUInt8)(SerializationContext *self, const char *key, uint8_t value);
    void (*writeInt16)(SerializationContext *self, const char *key, int16_t value);
    void (*writeUInt16)(SerializationContext *self, const char *key, uint16_t value);
    void (*writeInt32)(SerializationContext *self, const char *key, int32_t value);
    void (*writeUInt32)(SerializationContext *self, const char *key, uint32_t value);
    void (*writeInt64)(SerializationContext *self, const char *key, int64_t value);
    void (*writeUInt64)(SerializationContext *self, const char *key, uint64_t value);
    void (*writeFloat)(SerializationContext *self, const char *key, float value);
    void (*writeDouble)(SerializationContext *self, const char *key, double value);
    // The compiler cannot check the pairs after `value`. Names must be char pointers, values must
    // have the width of an int, and the end must be a null pointer, not a plain 0.
    void (*writeEnumeration)(SerializationContext *self, const char *key, int value, ...);
    // `firstName` belongs to bit 0. If it is null no bit is named, and the shared check then
    // accepts only the value 0.
    void (*writeBitfield8)(SerializationContext *self, const char *key, uint8_t value, const char *firstName, ...);
    void (*writeBitfield16)(SerializationContext *self, const char *key, uint16_t value, const char *firstName, ...);
    void (*writeBitfield32)(SerializationContext *self, const char *key, uint32_t value, const char *firstName, ...);
    void (*writeBitfield64)(SerializationContext *self, const char *key, uint64_t value, const char *firstName, ...);
    void (*writeString)(SerializationContext *self, const char *key, const char *string);
    void (*writeBlob)(SerializationContext *self, const char *key, const void *bytes, size_t length);
};

// Leaves every operation null, for the subclass to fill in.
bool SerializationContext_init(SerializationContext *self);
void SerializationContext_dispose(TorvoObject *object);
const char *SerializationContext_errorString(int status);

// Fills in the eleven number operations from one function template, which `choose` names:
//   []<typename Number>(Number) { return &Thing_writeNumber<Number>; }
template <typename Choose>
void SerializationContext_setNumberOperations(SerializationContext *self, Choose choose) {
    // The argument's type picks the instantiation, and its value carries nothing. A function whose
    // signature differs from the field's does not compile here.
    self->writeBoolean = choose(bool{});
    self->writeInt8 = choose(int8_t{});
    self->writeUInt8 = choose(uint8_t{});
    self->writeInt16 = choose(int16_t{});
    self->writeUInt16 = choose(uint16_t{});
    self->writeInt32 = choose(int32_t{});
    self->writeUInt32 = choose(uint32_t{});
    self->writeInt64 = choose(int64_t{});
    self->writeUInt64 = choose(uint64_t{});
    self->writeFloat = choose(float{});
    self->writeDouble = choose(double{});
}

// A subclass writes bitfields of every width with one function of this type.
using BitfieldWriter = void(SerializationContext *self, const char *key, uint64_t value, const BitNames &names);

// The operation for one width: gathers the names and hands them to `write`.
template <BitfieldWriter *write, typename Bits>
void SerializationContext_writeBitfield(SerializationContext *self, const char *key, Bits value, const char *firstName,
                                        ...) {
    va_list otherNames;
    // The list starts after `firstName`, so its first entry is the name of bit 1.
    va_start(otherNames, firstName);
    // For an unsigned type, `digits` is its width in bits, so the uint8_t version takes at most 8
    // names.
    BitNames names = Serialization_takeBitNames(std::numeric_limits<Bits>::digits, firstName, otherNames);
    // The name pointers are already in `names`, so the list can end here. It must end before
    // `write`, which may longjmp on a failure and not come back.
    va_end(otherNames);
    // `Bits` is unsigned, so widening to 64 bits adds only zeros and no unnamed bit appears set.
    write(self, key, value, names);
}

template <BitfieldWriter *write>
void SerializationContext_setBitfieldOperations(SerializationContext *self) {
    // Each width needs its own instantiation, because variadic arguments must be taken by a
    // function with exactly the field's signature.
    self->writeBitfield8 = SerializationContext_writeBitfield<write, uint8_t>;
    self->writeBitfield16 = SerializationContext_writeBitfield<write, uint16_t>;
    self->writeBitfield32 = SerializationContext_writeBitfield<write, uint32_t>;
    self->writeBitfield64 = SerializationContext_writeBitfield<write, uint64_t>;
}
