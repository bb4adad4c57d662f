/*
 * Converts text between UTF-8, UTF-16 and UTF-32, measures it and checks it, all with one loop.
 * The loop decodes one character from the source, encodes it for the target and puts U+FFFD in
 * place of what cannot be converted. Overloads chosen by the unit type supply the two halves, so
 * the public functions merely pick types. Without an output buffer the same loop just counts,
 * which is how lengths are found and copies are sized. Lengths are in units of the encoding
 * concerned, not in characters, and leave out the terminator.
 */
#include "framework/core/utilities/UTF.h"

#include "framework/core/utilities/CountingOutput.h"
#include "framework/core/utilities/GrowingList.h"

#include <bit>
#include <optional>

namespace {

constexpr uint32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr uint32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr uint32_t LAST_CODE_POINT = 0x10FFFF;

constexpr uint32_t HIGH_SURROGATE = 0xD800;
constexpr uint32_t LOW_SURROGATE = 0xDC00;
constexpr uint32_t SURROGATE_MASK = 0x3FF;
constexpr int SURROGATE_BITS = 10;

constexpr uint32_t CONTINUATION = 0x80;
constexpr uint32_t CONTINUATION_MASK = 0x3F;
constexpr int CONTINUATION_BITS = 6;

bool isHighSurrogate(uint32_t unit) {
    // Clearing the low ten bits leaves the same base for the whole range 0xD800 to 0xDBFF.
    return (unit & ~SURROGATE_MASK) == HIGH_SURROGATE;
}

bool isLowSurrogate(uint32_t unit) {
    return (unit & ~SURROGATE_MASK) == LOW_SURROGATE;
}

// A decoder takes one character, or nothing when it is malformed. The unit that spoils a sequence goes with it.

std::optional<uint32_t> decode(const char *&next, const char *end) {
    auto lead = static_cast<uint8_t>(*next++);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for a
    // longer one. A single one marks a continuation byte, which cannot come first.
    int byteCount = std::countl_one(lead);
    if (byteCount == 0) {
        return lead;
    }
    if (byteCount == 1 || byteCount > 4) {
        return std::nullopt;
    }
    // Keeps the payload of the lead byte. For E2 82 AC that is 2; the next bytes add 0x02 and
    // 0x2C, which makes 0x20AC.
    uint32_t codePoint = lead & (0x7F >> byteCount);
    while (--byteCount > 0) {
        // At the end of the input a 0 stands in. It is no continuation byte, so a sequence that is
        // cut off fails without a read past the end.
        uint8_t byte = next != end ? static_cast<uint8_t>(*next++) : 0;
        if ((byte & ~CONTINUATION_MASK) != CONTINUATION) {
            return std::nullopt;
        }
        codePoint = codePoint << CONTINUATION_BITS | (byte & CONTINUATION_MASK);
    }
    return codePoint;
}

std::optional<uint32_t> decode(const uint16_t *&next, const uint16_t *end) {
    uint32_t first = *next++;
    if (!isHighSurrogate(first)) {
        return isLowSurrogate(first) ? std::nullopt : std::optional(first);
    }
    // The 0 at the end is no low surrogate, so a high one that comes last is malformed.
    uint32_t second = next != end ? *next++ : 0;
    if (!isLowSurrogate(second)) {
        return std::nullopt;
    }
    // Each half carries ten bits of the distance from 0x10000: D83D DE00 gives 0xF400 + 0x200 +
    // 0x10000 = 0x1F600.
    return FIRST_SUPPLEMENTARY + ((first & SURROGATE_MASK) << SURROGATE_BITS) + (second & SURROGATE_MASK);
}

std::optional<uint32_t> decode(const uint32_t *&next, const uint32_t *) {
    uint32_t unit = *next++;
    if (isHighSurrogate(unit) || isLowSurrogate(unit) || unit > LAST_CODE_POINT) {
        return std::nullopt;
    }
    return unit;
}

// An encoder writes one character, or nothing and returns false when it has no form for it.

bool encode(uint32_t codePoint, CountingOutput<char> &output) {
    constexpr uint8_t LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison that holds adds one continuation byte: 0x20AC passes two of them and takes
    // three bytes in all.
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= FIRST_SUPPLEMENTARY);
    output.put(LEADS[following] | codePoint >> following * CONTINUATION_BITS);
    while (following-- > 0) {
        output.put(CONTINUATION | (codePoint >> following * CONTINUATION_BITS & CONTINUATION_MASK));
    }
    return true;
}

bool encode(uint32_t codePoint, CountingOutput<uint16_t> &output) {
    // Four UTF-8 bytes carry 21 bits and can hold up to 0x1FFFFF, which is more than a surrogate
    // pair can express.
    if (codePoint > LAST_CODE_POINT) {
        return false;
    }
    if (codePoint < FIRST_SUPPLEMENTARY) {
        output.put(codePoint);
    } else {
        // Only the high half needs the subtraction, since 0x10000 does not touch the low ten bits.
        // 0x1F600 leaves 0xF600, whose upper bits 0x3D give D83D.
        output.put(HIGH_SURROGATE | (codePoint - FIRST_SUPPLEMENTARY) >> SURROGATE_BITS);
        output.put(LOW_SURROGATE | (codePoint & SURROGATE_MASK));
    }
    return true;
}

bool encode(uint32_t codePoint, CountingOutput<uint32_t> &output) {
    output.put(codePoint);
    return true;
}

template <typename To, typename From>
size_t transcode(const From *string, size_t length, To *outString = nullptr, bool *outHadErrors = nullptr) {
    // No size is passed, so a buffer must have room for the full result and its terminator.
    CountingOutput<To> output{outString};
    bool hadErrors = false;
    // A decoder takes at least one unit, even from malformed input, so the loop comes to an end.
    // It stops by length alone, and a NUL inside the text is converted like any other character.
    for (const From *end = string + length; string != end;) {
        std::optional<uint32_t> codePoint = decode(string, end);
        if (!codePoint || !encode(*codePoint, output)) {
            // Every encoder has a form for this character, so the result needs no check.
            encode(REPLACEMENT_CHARACTER, output);
            hadErrors = true;
        }
    }
    output.terminate();
    if (outHadErrors != nullptr) {
        *outHadErrors = hadErrors;
    }
    return output.length;
}

template <typename To, typename From>
To *transcodedCopy(const From *string, size_t length) {
    To *copy = nullptr;
    // The first pass measures and the second writes. Both make the same decisions on the same
    // input, so the size is exact, with one more unit for the terminator.
    resizeList(copy, transcode<To>(string, length) + 1);
    transcode(string, length, copy);
    return copy;
}

template <typename Unit>
bool isWellFormed(const Unit *string, size_t length) {
    bool hadErrors = false;
    // The UTF-32 encoder accepts whatever it is given, so the answer is the decoder's alone.
    // Nothing is stored.
    transcode<uint32_t>(string, length, nullptr, &hadErrors);
    return !hadErrors;
}

template <typename Unit>
size_t terminatedLength(const Unit *string) {
    size_t length = 0;
    // The string has to be terminated, as nothing else stops the search.
    while (string[length] != 0) {
        length++;
    }
    return length;
}

} // namespace

size_t utf8StringLength(const char *string) {
    return terminatedLength(string);
}

size_t utf16StringLength(const uint16_t *string) {
    return terminatedLength(string);
}

size_t utf32StringLength(const uint32_t *string) {
    return terminatedLength(string);
}

bool utf8StringIsWellFormed(const char *string, size_t length) {
    return isWellFormed(string, length);
}

bool utf16StringIsWellFormed(const uint16_t *string, size_t length) {
    return isWellFormed(string, length);
}

bool utf32StringIsWellFormed(const uint32_t *string, size_t length) {
    return isWellFormed(string, length);
}

// A character of four UTF-8 bytes counts as two units here, a shorter one as one.
size_t utf8StringUTF16Length(const char *string, size_t length) {
    return transcode<uint16_t>(string, length);
}

size_t utf8StringUTF32Length(const char *string, size_t length) {
    return transcode<uint32_t>(string, length);
}

// One unit gives at most three bytes, also when it is replaced, and a surrogate pair gives four.
size_t utf16StringUTF8Length(const uint16_t *string, size_t length) {
    return transcode<char>(string, length);
}

size_t utf16StringUTF32Length(const uint16_t *string, size_t length) {
    return transcode<uint32_t>(string, length);
}

size_t utf32StringUTF8Length(const uint32_t *string, size_t length) {
    return transcode<char>(string, length);
}

size_t utf32StringUTF16Length(const uint32_t *string, size_t length) {
    return transcode<uint16_t>(string, length);
}

// The copy belongs to the caller, who releases it with free. Malformed parts are replaced without
// notice; the extended form reports them.
uint16_t *utf8StringToUTF16String(const char *string, size_t length) {
    return transcodedCopy<uint16_t>(string, length);
}

uint32_t *utf8StringToUTF32String(const char *string, size_t length) {
    return transcodedCopy<uint32_t>(string, length);
}

char *utf16StringToUTF8String(const uint16_t *string, size_t length) {
    return transcodedCopy<char>(string, length);
}

uint32_t *utf16StringToUTF32String(const uint16_t *string, size_t length) {
    return transcodedCopy<uint32_t>(string, length);
}

char *utf32StringToUTF8String(const uint32_t *string, size_t length) {
    return transcodedCopy<char>(string, length);
}

uint16_t *utf32StringToUTF16String(const uint32_t *string, size_t length) {
    return transcodedCopy<uint16_t>(string, length);
}

// A null output only measures and checks. Otherwise the buffer needs one unit more than
// utf8StringUTF16Length gives for the same input.
size_t utf8StringToUTF16StringExtended(const char *string, size_t length, uint16_t *outString, bool *outHadErrors) {
    return transcode(string, length, outString, outHadErrors);
}

size_t utf8StringToUTF32StringExtended(const char *string, size_t length, uint32_t *outString, bool *outHadErrors) {
    return transcode(string, length, outString, outHadErrors);
}

size_t utf16StringToUTF8StringExtended(const uint16_t *string, size_t length, char *outString, bool *outHadErrors) {
    return transcode(string, length, outString, outHadErrors);
}

size_t utf16StringToUTF32StringExtended(const uint16_t *string, size_t length, uint32_t *outString,
                                        bool *outHadErrors) {
    return transcode(string, length, outString, outHadErrors);
}

size_t utf32StringToUTF8StringExtended(const uint32_t *string, size_t length, char *outString, bool *outHadErrors) {
    return transcode(string, length, outString, outHadErrors);
}

// Errors come from the decoder here, since it already refuses values above 0x10FFFF before the
// encoder would.
size_t utf32StringToUTF16StringExtended(const uint32_t *string, size_t length, uint16_t *outString,
                                        bool *outHadErrors) {
    return transcode(string, length, outString, outHadErrors);
}
