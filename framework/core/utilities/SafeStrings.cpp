/*
 * Wraps the standard formatting and copying functions so that a buffer with any room ends in a
 * NUL, and builds hexadecimal text on top of them.
 */
#include "framework/core/utilities/SafeStrings.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

int snprintf_safe(char *buffer, size_t size, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int length = vsnprintf_safe(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

int vsnprintf_safe(char *buffer, size_t size, const char *format, va_list arguments) {
    int length = vsnprintf(buffer, size, format, arguments);
    if (size > 0) {
        buffer[size - 1] = '\0';
    }
    return length;
}

char *strncpy_safe(char *destination, const char *source, size_t size) {
    if (size > 0) {
        strncpy(destination, source, size - 1);
        destination[size - 1] = '\0';
    }
    return destination;
}

char *printHexString(const void *data, size_t length, char *buffer, size_t bufferSize) {
    const auto *bytes = static_cast<const uint8_t *>(data);
    // Without data the loop does not run, and the text must still be terminated.
    if (bufferSize > 0) {
        buffer[0] = '\0';
    }
    size_t used = 0;
    // The count includes text that was cut, so it can pass the buffer's size, and the test then
    // stops before the subtraction wraps. Three bytes into a buffer of 5 count 3, then 6, and
    // leave "DE A".
    for (size_t index = 0; index < length && used < bufferSize; index++) {
        used += snprintf_safe(buffer + used, bufferSize - used, index + 1 < length ? "%02X " : "%02X", bytes[index]);
    }
    return buffer;
}
