/*
 * Checks that formatting, copying and hex dumping cut their text to the buffer, and that numbers
 * print in one fixed form.
 */
#include "framework/core/utilities/SafeStrings.h"

#include <gtest/gtest.h>

TEST(SafeStrings, CutToFitAndWriteNothingIntoNoRoom) {
    const struct {
        size_t size;
        const char *text, *hex;
    } cases[] = {
        {0, "untouched", "untouched"}, {1, "", ""}, {4, "abc", "DE "}, {8, "abcdef", "DE AD B"},
        {9, "abcdef", "DE AD BE"},
    };
    for (auto [size, text, hex] : cases) {
        // The size includes the closing zero: 4 leaves three characters, and the dump's eight need
        // 9. With size 0 not even the zero is written.
        char formatted[] = "untouched", copied[] = "untouched", dumped[] = "untouched";
        snprintf_safe(formatted, size, "%s", "abcdef");
        EXPECT_STREQ(formatted, text);
        EXPECT_STREQ(strncpy_safe(copied, "abcdef", size), text);
        EXPECT_STREQ(printHexString("\xDE\xAD\xBE", 3, dumped, size), hex);
    }
    char buffer[] = "untouched";
    EXPECT_STREQ(printHexString(nullptr, 0, buffer, sizeof(buffer)), "");
}

TEST(SafeStrings, NumbersPrintAlikeOnEverySystem) {
    char buffer[32];
    snprintf_safe(buffer, sizeof(buffer), "%zu %g %.1f", size_t{7}, 1e20, 0.25);
    // 0.25 lies exactly between 0.2 and 0.3 and goes to the even digit.
    EXPECT_STREQ(buffer, "7 1e+20 0.2");
}
