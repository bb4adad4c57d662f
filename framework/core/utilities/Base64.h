#pragma once

// Standard base64. Both functions return the full length of their result, however little of it fits, so a first call
// with a null buffer measures it.

#include <cstddef>

// The text is always terminated, at the cost of its last character when the buffer is too small.
size_t encodeBase64(const void *data, size_t length, char *outBuffer, size_t outBufferSize);

// Skips every character outside the alphabet. A NUL follows the bytes when there is room for one.
size_t decodeBase64(const char *data, size_t length, void *outBuffer, size_t outBufferSize);
