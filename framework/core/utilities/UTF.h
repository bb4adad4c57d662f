#pragma once

// Conversions between UTF-8, UTF-16 and UTF-32. Lengths count units, and a zero unit is a character like any other.
// Nothing fails: what cannot be decoded or encoded becomes U+FFFD.

#include <cstddef>
#include <cstdint>

// The units before the first zero.
size_t utf8StringLength(const char *string);
size_t utf16StringLength(const uint16_t *string);
size_t utf32StringLength(const uint32_t *string);

// Whether the text decodes without a replacement. UTF-8 is lenient: overlong forms and surrogates pass.
bool utf8StringIsWellFormed(const char *string, size_t length);
bool utf16StringIsWellFormed(const uint16_t *string, size_t length);
bool utf32StringIsWellFormed(const uint32_t *string, size_t length);

// The units that a conversion produces, without the terminator.
size_t utf8StringUTF16Length(const char *string, size_t length);
size_t utf8StringUTF32Length(const char *string, size_t length);
size_t utf16StringUTF8Length(const uint16_t *string, size_t length);
size_t utf16StringUTF32Length(const uint16_t *string, size_t length);
size_t utf32StringUTF8Length(const uint32_t *string, size_t length);
size_t utf32StringUTF16Length(const uint32_t *string, size_t length);

// A terminated text that the caller frees.
uint16_t *utf8StringToUTF16String(const char *string, size_t length);
uint32_t *utf8StringToUTF32String(const char *string, size_t length);
char *utf16StringToUTF8String(const uint16_t *string, size_t length);
uint32_t *utf16StringToUTF32String(const uint16_t *string, size_t length);
char *utf32StringToUTF8String(const uint32_t *string, size_t length);
uint16_t *utf32StringToUTF16String(const uint32_t *string, size_t length);

// These return the units produced. `outString` needs room for them and a terminator; it and `outHadErrors` may be null.
size_t utf8StringToUTF16StringExtended(const char *string, size_t length, uint16_t *outString, bool *outHadErrors);
size_t utf8StringToUTF32StringExtended(const char *string, size_t length, uint32_t *outString, bool *outHadErrors);
size_t utf16StringToUTF8StringExtended(const uint16_t *string, size_t length, char *outString, bool *outHadErrors);
size_t utf16StringToUTF32StringExtended(const uint16_t *string, size_t length, uint32_t *outString, bool *outHadErrors);
size_t utf32StringToUTF8StringExtended(const uint32_t *string, size_t length, char *outString, bool *outHadErrors);
size_t utf32StringToUTF16StringExtended(const uint32_t *string, size_t length, uint16_t *outString, bool *outHadErrors);
