/*
 * Converts between bytes and base64 text through a small bit queue: input is shifted in at the low
 * end of an integer, and output is taken from the top of the bits still waiting. Old bits that run
 * off the integer's upper end have already been written. All output goes through a counter that
 * drops what does not fit, so the lengths returned do not depend on the buffer.
 */
#include "framework/core/utilities/Base64.h"

#include "framework/core/utilities/CountingOutput.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace {

constexpr char CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr uint8_t PADDING = 64;
constexpr uint8_t DIGIT_MASK = 0x3F;
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;
constexpr size_t GROUP_LENGTH = 4;

// The value of each character; whatever is not a digit counts as padding.
constexpr auto DIGIT_VALUES = [] {
    std::array<uint8_t, 256> values{};
    values.fill(PADDING);
    // Stops before the padding character itself, so '=' keeps the padding value and is skipped in
    // decoding.
    for (uint8_t value = 0; value < PADDING; value++) {
        values[static_cast<uint8_t>(CHARACTERS[value])] = value;
    }
    return values;
}();

} // namespace

size_t encodeBase64(const void *data, size_t length, char *outBuffer, size_t outBufferSize) {
    CountingOutput<char> output{outBuffer, outBufferSize};
    uint32_t bits = 0;
    int bitCount = 0;
    for (uint8_t byte : std::span(static_cast<const uint8_t *>(data), length)) {
        bits = bits << BYTE_BITS | byte;
        for (bitCount += BYTE_BITS; bitCount >= DIGIT_BITS; bitCount -= DIGIT_BITS) {
            output.put(CHARACTERS[bits >> (bitCount - DIGIT_BITS) & DIGIT_MASK]);
        }
    }
    if (bitCount > 0) {
        // Fills the last digit with zero bits. The single byte 0x4D gives 19, 'T', and leaves the
        // bits 01, which become 16, 'Q'; padding then makes "TQ==".
        output.put(CHARACTERS[bits << (DIGIT_BITS - bitCount) & DIGIT_MASK]);
    }
    while (output.length % GROUP_LENGTH != 0) {
        output.put(CHARACTERS[PADDING]);
    }
    if (outBufferSize > 0) {
        output.store(std::min(output.length, outBufferSize - 1), '\0');
    }
    return output.length;
}

size_t decodeBase64(const char *data, size_t length, void *outBuffer, size_t outBufferSize) {
    CountingOutput<char> output{static_cast<char *>(outBuffer), outBufferSize};
    uint32_t bits = 0;
    int bitCount = 0;
    for (char character : std::span(data, length)) {
        uint8_t value = DIGIT_VALUES[static_cast<uint8_t>(character)];
        if (value == PADDING) {
            continue;
        }
        bits = bits << DIGIT_BITS | value;
        bitCount += DIGIT_BITS;
        if (bitCount >= BYTE_BITS) {
            bitCount -= BYTE_BITS;
            output.put(bits >> bitCount);
        }
    }
    // A lone last digit still gives a byte.
    if (bitCount == DIGIT_BITS) {
        // The digit 'T', 19, gives the byte 76.
        output.put(bits << (BYTE_BITS - DIGIT_BITS));
    }
    output.terminate();
    return output.length;
}
