#pragma once

// Formatting and copying into fixed buffers. The text is cut to fit and always terminated; a size of 0 writes nothing.

#include <cstdarg>
#include <cstddef>

// These return the length of the whole text, so a result of `size` or more means that it was cut.
[[gnu::format(PRINTF_DIALECT, 3, 4)]] int snprintf_safe(char *buffer, size_t size, const char *format, ...);
[[gnu::format(PRINTF_DIALECT, 3, 0)]] int vsnprintf_safe(char *buffer, size_t size, const char *format,
                                                         va_list arguments);

// Pads with NULs, as strncpy does.
char *strncpy_safe(char *destination, const char *source, size_t size);

// Writes the bytes as "DE AD BE" and returns the buffer.
char *printHexString(const void *data, size_t length, char *buffer, size_t bufferSize);
