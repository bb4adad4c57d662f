/*
 * Splits JSON text into tokens without allocating or keeping any state: the caller holds the
 * position and passes it back in. nextJSONToken skips whitespace and lets the first byte choose a
 * scanner. Numbers are scanned by way of nextNumberToken, which callers can also use to walk
 * through the parts of a number.
 */
#include "framework/core/json/JSONTokenizer.h"

#include <algorithm>
#include <string_view>

namespace {

struct Token {
    JSONToken kind;
    size_t length;
};

constexpr Token INVALID_TOKEN = {JSON_TOKEN_INVALID, 0};

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// These four are the whitespace of JSON; std::isspace would also take vertical tab and form feed.
bool isWhitespace(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

JSONNumberToken numberTokenStartingWith(char byte) {
    switch (byte) {
    case '+':
        return JSON_NUMBER_TOKEN_PLUS;
    case '-':
        return JSON_NUMBER_TOKEN_MINUS;
    case '.':
        return JSON_NUMBER_TOKEN_POINT;
    case 'e':
    case 'E':
        return JSON_NUMBER_TOKEN_EXPONENT;
    default:
        return isDigit(byte) ? JSON_NUMBER_TOKEN_DIGITS : JSON_NUMBER_TOKEN_NONE;
    }
}

// Checks the grammar of a number with one part of lookahead: `part` is the next unused part, and
// `position` already stands behind it.
Token scanNumber(std::string_view text) {
    size_t position = 0;
    size_t partLength = 0;
    JSONNumberToken part = nextNumberToken(text.data(), text.size(), &position, &partLength);
    // Moves on only when the part is the wanted one, so after a refusal another kind can be tried.
    const auto accept = [&](JSONNumberToken wanted) {
        if (part != wanted) {
            return false;
        }
        part = nextNumberToken(text.data(), text.size(), &position, &partLength);
        return true;
    };

    accept(JSON_NUMBER_TOKEN_MINUS);
    // A run of digits is a single part, so 012 has length 3 and starts with 0, which JSON forbids,
    // while the 0 in 0.5 has length 1 and passes.
    const bool hasLeadingZero = partLength > 1 && text[position - partLength] == '0';
    if (hasLeadingZero || !accept(JSON_NUMBER_TOKEN_DIGITS)) {
        return INVALID_TOKEN;
    }
    if (accept(JSON_NUMBER_TOKEN_POINT) && !accept(JSON_NUMBER_TOKEN_DIGITS)) {
        return INVALID_TOKEN;
    }
    if (accept(JSON_NUMBER_TOKEN_EXPONENT)) {
        if (!accept(JSON_NUMBER_TOKEN_PLUS)) {
            accept(JSON_NUMBER_TOKEN_MINUS);
        }
        if (!accept(JSON_NUMBER_TOKEN_DIGITS)) {
            return INVALID_TOKEN;
        }
    }
    // A part left over makes the number invalid, as the second point in 1.2.3 does. Otherwise the
    // last lookahead had length 0, so `position` is the length of the number.
    return part == JSON_NUMBER_TOKEN_NONE ? Token{JSON_TOKEN_NUMBER, position} : INVALID_TOKEN;
}

Token scanString(std::string_view text) {
    bool escaped = false;
    for (size_t index = 1; index < text.size(); index++) {
        const auto byte = static_cast<uint8_t>(text[index]);
        if (byte < ' ' && byte != '\t') {
            return INVALID_TOKEN;
        }
        if (byte == '"' && !escaped) {
            return {JSON_TOKEN_STRING, index + 1};
        }
        // A backslash that is itself escaped does not escape the next byte, so the quote after two
        // backslashes closes the string.
        escaped = byte == '\\' && !escaped;
    }
    return INVALID_TOKEN;
}

Token scanWord(std::string_view text, std::string_view word, JSONToken kind) {
    // What follows the word is left to the next call: nullx gives JSON_TOKEN_NULL first and an
    // invalid token at the x.
    return text.starts_with(word) ? Token{kind, word.size()} : INVALID_TOKEN;
}

Token scanToken(std::string_view text) {
    if (text.empty()) {
        return {JSON_TOKEN_END_OF_TEXT, 0};
    }
    switch (text[0]) {
    case '[':
        return {JSON_TOKEN_BEGIN_ARRAY, 1};
    case '{':
        return {JSON_TOKEN_BEGIN_OBJECT, 1};
    case ']':
        return {JSON_TOKEN_END_ARRAY, 1};
    case '}':
        return {JSON_TOKEN_END_OBJECT, 1};
    case ':':
        return {JSON_TOKEN_COLON, 1};
    case ',':
        return {JSON_TOKEN_COMMA, 1};
    case 'n':
        return scanWord(text, "null", JSON_TOKEN_NULL);
    case 't':
        return scanWord(text, "true", JSON_TOKEN_TRUE);
    case 'f':
        return scanWord(text, "false", JSON_TOKEN_FALSE);
    case '"':
        return scanString(text);
    default:
        // Any other byte ends up here too, and scanNumber rejects it for want of digits.
        return scanNumber(text);
    }
}

} // namespace

JSONToken nextJSONToken(const char *text, size_t length, size_t *ioPosition, size_t *outTokenLength) {
    const char *end = text + length;
    const char *start = std::find_if_not(text + *ioPosition, end, isWhitespace);
    const Token token = scanToken({start, end});
    *ioPosition = start - text + token.length;
    *outTokenLength = token.length;
    return token.kind;
}

JSONNumberToken nextNumberToken(const char *text, size_t length, size_t *ioPosition, size_t *outTokenLength) {
    const char *start = text + *ioPosition;
    // The position is tested before the byte is read, since the text may end there without a
    // terminator.
    const JSONNumberToken kind = *ioPosition < length ? numberTokenStartingWith(*start) : JSON_NUMBER_TOKEN_NONE;
    if (kind == JSON_NUMBER_TOKEN_DIGITS) {
        *outTokenLength = std::find_if_not(start, text + length, isDigit) - start;
    } else {
        *outTokenLength = kind == JSON_NUMBER_TOKEN_NONE ? 0 : 1;
    }
    *ioPosition += *outTokenLength;
    return kind;
}
