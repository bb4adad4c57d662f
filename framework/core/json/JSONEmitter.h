#pragma once

#include "framework/core/json/JSONNode.h"

enum JSONTextLayout : int32_t {
    JSON_TEXT_LAYOUT_COMPACT,     // no whitespace
    JSON_TEXT_LAYOUT_SINGLE_LINE, // a blank after each comma and colon
    JSON_TEXT_LAYOUT_MULTILINE,   // one item to a line, indented by TABs
};

enum JSONEmitError : int32_t {
    JSON_EMIT_ERROR_INVALID_NODE_TYPE,
    JSON_EMIT_ERROR_NULL_KEY,
    JSON_EMIT_ERROR_NULL_STRING,
    JSON_EMIT_ERROR_NULL_SUBITEMS,
    JSON_EMIT_ERROR_WRITE_FAILED,
};

struct JSONEmitFailure {
    const JSONNode *node;
    int32_t code;            // a JSONEmitError, or from a serialization context one of its status codes
    const char *description; // not the caller's; valid at least until the autorelease pool is next emptied
};

// The text of an object or array, zero-terminated, for the caller to free; or null, after filling outFailure.
// Either out pointer may be null. The parser accepts every text written: JSON has no words for them, so an infinity
// is written as a number too large for a double, and NaN as 0.
char *JSONEmitter_writeString(const JSONNode *root, JSONTextLayout layout, size_t *outLength,
                              JSONEmitFailure *outFailure);

// The same text into a file, which a failure leaves as it was. Main thread only.
bool JSONEmitter_writeFile(const JSONNode *root, JSONTextLayout layout, const char *filePath,
                           JSONEmitFailure *outFailure);
