/*
 * Provides the message for each status code and the checks that writers and readers share for
 * enumerations and bitfields. An enumeration's variadic pairs go through findPair, which serves
 * searches by value and by name and validates the list on the way. A bitfield's names are first
 * gathered into a BitNames and then checked against the value. Problems come back as status codes
 * and are not reported here, so the caller decides when to fail.
 */
#include "framework/core/serialization/Serialization.h"

#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Indexed by status, so the order must be that of SerializationError.
constexpr const char *MESSAGES[] = {
    "No error",
    "Incorrect API usage",
    "The requested key is not present in the current dictionary or structure",
    // clang-format off
    "A call to begin<Array|Structure|Dictionary> wasn't paired with the correct one of end<Array|Structure|Dictionary>",
    "More calls to end<Array|Structure|Dictionary> than to begin<Array|Structure|Dictionary>",
    "After a matched number of calls to <begin|end><Array|Structure|Dictionary>, begin<Array|Structure|Dictionary> is called again",
    "In a call to <read|write>Bitfield<8|16|32|64>, one or more of set bits isn't named in function arguments",
    "In a call to <read|write>Bitfield<8|16|32|64>, multiple bits are given the same name",
    "In a call to <read|write>Enumeration, the enumeration value is not named",
    "In a call to <read|write>Enumeration, multiple enumeration values are given the same name",
    "In a call to <read|write>Enumeration, multiple enumeration names are given the same value",
    "key parameter is NULL when reading from/writing to a structure or dictionary",
    "The value being deserialized is not of the requested data type",
    "The number value being deserialized is too large or small to fit in the requested data type",
    "More fields requested for deserialization than exist in the container being deserialized",
    "A read or write call was issued before the first begin<Array|Structure|Dictionary> call, or after the last end<Array|Structure|Dictionary> call",
    // clang-format on
    "An attempt was made to save data without having serialized anything",
};
// Catches a missing or surplus message, but not two that are swapped.
static_assert(std::size(MESSAGES) == SERIALIZATION_ERROR_NOTHING_SERIALIZED + 1);

// Compares one pair with the first `count` of the list.
int checkAgainstEarlierPairs(const char *name, int value, size_t count, va_list pairs) {
    // Works on a copy, so that each call starts again from the first pair.
    va_list earlier;
    va_copy(earlier, pairs);
    int status = SERIALIZATION_ERROR_OK;
    for (size_t index = 0; index < count && status == SERIALIZATION_ERROR_OK; index++) {
        const char *earlierName = va_arg(earlier, const char *);
        // Reading the value inside the condition also moves the list on to the next name,
        // whichever branch follows. A pair that repeats both value and name counts as a duplicate
        // value.
        if (va_arg(earlier, int) == value) {
            status = SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_VALUE;
        } else if (strcmp(earlierName, name) == 0) {
            status = SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_NAME;
        }
    }
    va_end(earlier);
    return status;
}

template <typename Matches>
EnumerationMatch findPair(va_list pairs, Matches matches) {
    va_list remaining;
    // `pairs` itself has to stay at the first pair, because checkAgainstEarlierPairs rereads it
    // from there for each new pair.
    va_copy(remaining, pairs);
    EnumerationMatch match = {SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED};
    // A match does not end the loop, so faults later in the list are still found. With A=1, B=2,
    // C=1, a search for 1 matches A, but C then replaces that match with the duplicate value
    // status.
    for (size_t index = 0; const char *name = va_arg(remaining, const char *); index++) {
        int value = va_arg(remaining, int);
        if (int status = checkAgainstEarlierPairs(name, value, index, pairs); status != SERIALIZATION_ERROR_OK) {
            match = {status};
            break;
        }
        if (matches(name, value)) {
            match = {SERIALIZATION_ERROR_OK, name, value};
        }
    }
    va_end(remaining);
    return match;
}

template <typename Bits>
int checkBitfield(Bits value, va_list names) {
    // Serialization_takeBitNames wants the first name apart from the rest, because the write
    // operations have it as a named parameter.
    const char *firstName = va_arg(names, const char *);
    return Serialization_checkBitfieldErrors(
        value, Serialization_takeBitNames(std::numeric_limits<Bits>::digits, firstName, names));
}

} // namespace

const char *Serialization_errorString(int status) {
    // The 17 messages cover 0 to 16; a negative status or one from 17 up gets the fallback.
    return status >= 0 && status < std::ssize(MESSAGES) ? MESSAGES[status] : "Unknown error";
}

EnumerationMatch Serialization_findEnumerationValue(int value, va_list pairs) {
    return findPair(pairs, [value](const char *, int pairValue) { return pairValue == value; });
}

EnumerationMatch Serialization_findEnumerationName(const char *name, va_list pairs) {
    return findPair(pairs, [name](const char *pairName, int) { return strcmp(pairName, name) == 0; });
}

int Serialization_checkEnumerationErrors(int value, va_list pairs) {
    return Serialization_findEnumerationValue(value, pairs).status;
}

BitNames Serialization_takeBitNames(size_t width, const char *firstName, va_list otherNames) {
    BitNames result = {width};
    const char *name = firstName;
    while (name != nullptr) {
        result.names[result.count++] = name;
        // Once `width` names are taken, no further argument is read, so a list that names all the
        // bits needs no closing null. This also keeps the index inside `names`, provided that
        // `width` is at most MAX_WIDTH.
        name = result.count < width ? va_arg(otherNames, const char *) : nullptr;
    }
    return result;
}

int Serialization_checkBitfieldErrors(uint64_t value, const BitNames &names) {
    for (size_t bit = 1; bit < names.count; bit++) {
        for (size_t earlier = 0; earlier < bit; earlier++) {
            if (strcmp(names.names[earlier], names.names[bit]) == 0) {
                return SERIALIZATION_ERROR_DUPLICATE_BIT_NAME;
            }
        }
    }
    // Shifting out the named bits leaves the unnamed ones: 5 with two names gives 5 >> 2 = 1, so
    // bit 2 has no name, while three names give 0. The count is compared first because shifting a
    // 64-bit value by 64 is undefined.
    bool hasUnnamedBit = names.count < names.width && value >> names.count != 0;
    return hasUnnamedBit ? SERIALIZATION_ERROR_UNNAMED_SET_BIT : SERIALIZATION_ERROR_OK;
}

int Serialization_checkBitfield8Errors(uint8_t value, va_list names) {
    return checkBitfield(value, names);
}
int Serialization_checkBitfield16Errors(uint16_t value, va_list names) {
    return checkBitfield(value, names);
}
int Serialization_checkBitfield32Errors(uint32_t value, va_list names) {
    return checkBitfield(value, names);
}
int Serialization_checkBitfield64Errors(uint64_t value, va_list names) {
    return checkBitfield(value, names);
}
