#pragma once

// What writers and readers share: the status codes, and the rules for enumerations and bitfields.
//
// Every context follows the same rules of use:
// - The data is one root container, whose key is ignored. Each begin is matched by the end of its own kind.
// - A structure has named fields, read back in any order. A dictionary's keys are data, and may repeat. An array's
//   elements are read in order, and their keys are ignored.
// - A value is read by the operation that matches the one that wrote it.
// - An enumeration is given with all of its (const char *name, int value) pairs, and a bitfield with the names of
//   its bits from bit 0 up. Both lists end with a null name.
// - A failure is kept in `status`, and later calls go on. So make all the calls, then test `status` once.

#include <csetjmp>
#include <cstdarg>
#include <cstddef>
#include <cstdint>

enum SerializationError : int {
    SERIALIZATION_ERROR_OK,
    SERIALIZATION_ERROR_INCORRECT_API_USAGE,
    SERIALIZATION_ERROR_KEY_NOT_PRESENT,
    SERIALIZATION_ERROR_MISMATCHED_END,
    SERIALIZATION_ERROR_TOO_MANY_ENDS,
    SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER,
    SERIALIZATION_ERROR_UNNAMED_SET_BIT,
    SERIALIZATION_ERROR_DUPLICATE_BIT_NAME,
    SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED,
    SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_NAME,
    SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_VALUE,
    SERIALIZATION_ERROR_NULL_KEY,
    SERIALIZATION_ERROR_WRONG_DATA_TYPE,
    SERIALIZATION_ERROR_NUMBER_OUT_OF_RANGE,
    SERIALIZATION_ERROR_CONTAINER_EXHAUSTED,
    SERIALIZATION_ERROR_NO_OPEN_CONTAINER,
    SERIALIZATION_ERROR_NOTHING_SERIALIZED
};

const char *Serialization_errorString(int status);

// Reports a failure of a writer or a reader. This may longjmp, so release what you hold first.
template <typename Context>
void Serialization_fail(Context *context, int status) {
    context->status = status;
    if (context->jmpBuf != nullptr) {
        longjmp(*context->jmpBuf, status);
    }
}

// True for SERIALIZATION_ERROR_OK; any other status is reported as a failure.
template <typename Context>
bool Serialization_require(Context *context, int status) {
    if (status != SERIALIZATION_ERROR_OK) {
        Serialization_fail(context, status);
    }
    return status == SERIALIZATION_ERROR_OK;
}

// The pair that a search of an enumeration found. Unless `status` is 0, the name is null and the value 0.
struct EnumerationMatch {
    int status;
    const char *name;
    int value;
};

// These fail when two pairs share a value or a name, or when none matches. They leave `pairs` unread.
EnumerationMatch Serialization_findEnumerationValue(int value, va_list pairs);
EnumerationMatch Serialization_findEnumerationName(const char *name, va_list pairs);
int Serialization_checkEnumerationErrors(int value, va_list pairs);

// The names given for a bitfield, from bit 0 up.
struct BitNames {
    static constexpr size_t MAX_WIDTH = 64;

    size_t width; // of the bitfield, in bits
    size_t count; // at most `width`
    const char *names[MAX_WIDTH];
};

// Reads names up to the null that ends them, but never more than `width`.
BitNames Serialization_takeBitNames(size_t width, const char *firstName, va_list otherNames);

// These fail when two bits share a name, or when a set bit has none.
int Serialization_checkBitfieldErrors(uint64_t value, const BitNames &names);
int Serialization_checkBitfield8Errors(uint8_t value, va_list names);
int Serialization_checkBitfield16Errors(uint16_t value, va_list names);
int Serialization_checkBitfield32Errors(uint32_t value, va_list names);
int Serialization_checkBitfield64Errors(uint64_t value, va_list names);
