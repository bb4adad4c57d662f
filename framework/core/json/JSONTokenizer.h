#pragma once

#include <cstddef>
#include <cstdint>

enum JSONToken : int32_t {
    JSON_TOKEN_INVALID,
    JSON_TOKEN_BEGIN_ARRAY,
    JSON_TOKEN_BEGIN_OBJECT,
    JSON_TOKEN_END_ARRAY,
    JSON_TOKEN_END_OBJECT,
    JSON_TOKEN_COLON,
    JSON_TOKEN_COMMA,
    JSON_TOKEN_NULL,
    JSON_TOKEN_TRUE,
    JSON_TOKEN_FALSE,
    JSON_TOKEN_NUMBER,
    JSON_TOKEN_STRING, // with its quotes; its escapes are not checked
    JSON_TOKEN_END_OF_TEXT,
};

enum JSONNumberToken : int32_t {
    JSON_NUMBER_TOKEN_NONE,
    JSON_NUMBER_TOKEN_PLUS,
    JSON_NUMBER_TOKEN_MINUS,
    JSON_NUMBER_TOKEN_DIGITS,
    JSON_NUMBER_TOKEN_POINT,
    JSON_NUMBER_TOKEN_EXPONENT,
};

// Moves the position past any whitespace and one token. An invalid token and the end of the text have length 0, so a
// token always starts at the new position less its length.
JSONToken nextJSONToken(const char *text, size_t length, size_t *ioPosition, size_t *outTokenLength);

// Moves the position past one part of a number, if one stands there.
JSONNumberToken nextNumberToken(const char *text, size_t length, size_t *ioPosition, size_t *outTokenLength);
