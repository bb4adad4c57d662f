#pragma once

// Between the bytes of a string and what stands for them inside JSON quotes. Both functions return a zero-terminated
// text that the caller frees, and store its length when outLength is not null.

#include <cstddef>

// TAB and every byte from 0x7F up stay as they are.
char *escapeJSONString(const char *string, size_t length, size_t *outLength);

// An unknown escape stands for its own letter. Null, with outLength untouched, when a \u escape is malformed.
char *unescapeJSONString(const char *string, size_t length, size_t *outLength);
