#pragma once

#include "framework/core/json/JSONNode.h"

enum JSONParseError : int32_t {
    JSON_PARSE_ERROR_NO_ROOT_CONTAINER,
    JSON_PARSE_ERROR_KEY_NOT_FOUND,
    JSON_PARSE_ERROR_MALFORMED_STRING,
    JSON_PARSE_ERROR_COLON_NOT_FOUND,
    JSON_PARSE_ERROR_UNEXPECTED_END,
    JSON_PARSE_ERROR_UNEXPECTED_TOKEN,
    JSON_PARSE_ERROR_FILE_NOT_FOUND, // leaves the failure's position as it was
};

// The position is that of the offending token's first byte, counted in bytes and from zero.
struct JSONParseFailure {
    size_t charIndex;
    int32_t lineIndex;
    int32_t lineCharIndex;
    JSONParseError code;
    const char *description; // a constant text
};

// Both return the root, an object or array that the caller frees with JSONNode_dispose; or null, after filling
// outFailure if that is not null. Main thread only: all calls share one scratch buffer.
JSONNode *JSONParser_loadString(const char *text, size_t length, JSONParseFailure *outFailure);
JSONNode *JSONParser_loadFile(const char *filePath, JSONParseFailure *outFailure);
