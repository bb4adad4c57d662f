#include "framework/core/json/JSONString.h"

#include "framework/core/utilities/CountingOutput.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/SafeStrings.h"
#include "framework/core/utilities/UTF.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view UNIT_PREFIX = "\\u";
constexpr size_t UNIT_DIGIT_COUNT = 4;
constexpr size_t UTF8_SEQUENCE_LENGTH_MAX = 4;

// Each of these bytes is written as a backslash and the letter beneath it.
constexpr std::string_view ESCAPED_BYTES = "\"\\\b\f\n\r\t";
constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";

using Output = CountingOutput<char>;

// Runs a conversion twice, to measure and then to write, so that the result takes one allocation.
char *convert(bool (*conversion)(std::string_view, Output &), std::string_view input, size_t *outLength) {
    Output measured;
    if (!conversion(input, measured)) {
        return nullptr;
    }
    Output output;
    resizeList(output.buffer, measured.length + 1);
    // The result needs no second test: the same input has just passed, and a conversion depends on
    // nothing else.
    conversion(input, output);
    output.terminate();
    if (outLength != nullptr) {
        *outLength = measured.length;
    }
    return output.buffer;
}

bool escape(std::string_view input, Output &output) {
    for (char byte : input) {
        // TAB is let through here, so its entry in the tables matters only to unescape.
        const bool isControl = static_cast<uint8_t>(byte) < ' ' && byte != '\t';
        if (!isControl && byte != '"' && byte != '\\') {
            output.put(byte);
        } else if (const size_t index = ESCAPED_BYTES.find(byte); index != std::string_view::npos) {
            output.put('\\');
            output.put(ESCAPE_LETTERS[index]);
        } else {
            char digits[UNIT_DIGIT_COUNT + 1];
            snprintf_safe(digits, sizeof(digits), "%04X", static_cast<unsigned int>(byte));
            output.put(UNIT_PREFIX);
            output.put(digits);
        }
    }
    return true;
}

// Takes one \u escape from the front of the input.
bool takeUnit(std::string_view &input, uint16_t &unit) {
    if (!input.starts_with(UNIT_PREFIX) || input.size() < UNIT_PREFIX.size() + UNIT_DIGIT_COUNT) {
        return false;
    }
    char digits[UNIT_DIGIT_COUNT + 1] = {};
    input.copy(digits, UNIT_DIGIT_COUNT, UNIT_PREFIX.size());
    input.remove_prefix(UNIT_PREFIX.size() + UNIT_DIGIT_COUNT);
    unsigned int value = 0;
    const bool isNumber = sscanf(digits, "%4x", &value) == 1;
    unit = static_cast<uint16_t>(value);
    return isNumber;
}

// Takes one character from the front of the input: a \u escape, or the two of a surrogate pair.
bool unescapeCharacter(std::string_view &input, Output &output) {
    uint16_t units[2];
    size_t unitCount = 0;
    // Units are taken until they form a whole character. D83D alone is half a pair, so DE00 is
    // taken too, and together they give the four bytes of U+1F600. Two units that still do not fit
    // fail on the next round.
    do {
        if (unitCount == std::size(units) || !takeUnit(input, units[unitCount++])) {
            return false;
        }
    } while (!utf16StringIsWellFormed(units, unitCount));

    char bytes[UTF8_SEQUENCE_LENGTH_MAX + 1];
    output.put(std::string_view(bytes, utf16StringToUTF8StringExtended(units, unitCount, bytes, nullptr)));
    return true;
}

bool unescape(std::string_view input, Output &output) {
    // A lone backslash at the end is dropped. Stopping there also guarantees that input[1] exists
    // below.
    while (!input.empty() && input != "\\") {
        if (input[0] != '\\') {
            output.put(input[0]);
            input.remove_prefix(1);
        } else if (!input.starts_with(UNIT_PREFIX)) {
            const size_t index = ESCAPE_LETTERS.find(input[1]);
            // The letter n has index 4 and gives a line feed, while a slash is not in the table
            // and gives itself.
            output.put(index == std::string_view::npos ? input[1] : ESCAPED_BYTES[index]);
            input.remove_prefix(2);
        } else if (!unescapeCharacter(input, output)) {
            return false;
        }
    }
    return true;
}

} // namespace

char *escapeJSONString(const char *string, size_t length, size_t *outLength) {
    return convert(escape, {string, length}, outLength);
}

char *unescapeJSONString(const char *string, size_t length, size_t *outLength) {
    return convert(unescape, {string, length}, outLength);
}
