/*
 * Converts text between UTF-8, UTF-16 and UTF-32 in all six directions. Each expectFrom overload
 * takes one source form, checks whether it is well formed and passes both targets to
 * expectConversion. That template holds the measuring, the allocating and the buffer-filling
 * function of a direction to the same result, including the closing zero and the error flag.
 */
#include "framework/core/utilities/UTF.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using UTF16 = std::vector<uint16_t>;
using UTF32 = std::vector<uint32_t>;

// Checks all three forms of one direction.
template <auto measure, auto allocate, auto extended, typename From, typename To>
void expectConversion(const From &from, To expected, bool expectErrors) {
    const size_t length = expected.size();
    // Both converting forms write a zero after the text, but the lengths they report leave it out.
    expected.push_back(0);
    ASSERT_EQ(measure(from.data(), from.size()), length);

    auto *allocated = allocate(from.data(), from.size());
    EXPECT_EQ(To(allocated, allocated + length + 1), expected);
    free(allocated);

    // Filled with ones, so that the closing zero must come from the function.
    To filled(length + 1, 1);
    // Starts as the opposite of what is expected, so the function has to set it in either case.
    bool hadErrors = !expectErrors;
    EXPECT_EQ(extended(from.data(), from.size(), filled.data(), &hadErrors), length);
    EXPECT_EQ(filled, expected);
    EXPECT_EQ(hadErrors, expectErrors);
}

void expectFrom(const std::string &text, const UTF16 &utf16, const UTF32 &utf32, bool bad) {
    EXPECT_NE(utf8StringIsWellFormed(text.data(), text.size()), bad);
    expectConversion<utf8StringUTF16Length, utf8StringToUTF16String, utf8StringToUTF16StringExtended>(text, utf16, bad);
    expectConversion<utf8StringUTF32Length, utf8StringToUTF32String, utf8StringToUTF32StringExtended>(text, utf32, bad);
}

void expectFrom(const UTF16 &text, const std::string &utf8, const UTF32 &utf32, bool bad) {
    EXPECT_NE(utf16StringIsWellFormed(text.data(), text.size()), bad);
    expectConversion<utf16StringUTF8Length, utf16StringToUTF8String, utf16StringToUTF8StringExtended>(text, utf8, bad);
    expectConversion<utf16StringUTF32Length, utf16StringToUTF32String, utf16StringToUTF32StringExtended>(text, utf32,
                                                                                                         bad);
}

void expectFrom(const UTF32 &text, const std::string &utf8, const UTF16 &utf16, bool bad) {
    EXPECT_NE(utf32StringIsWellFormed(text.data(), text.size()), bad);
    expectConversion<utf32StringUTF8Length, utf32StringToUTF8String, utf32StringToUTF8StringExtended>(text, utf8, bad);
    expectConversion<utf32StringUTF16Length, utf32StringToUTF16String, utf32StringToUTF16StringExtended>(text, utf16,
                                                                                                         bad);
}

} // namespace

TEST(UTF, ConvertsTheEdgesOfEveryRangeInAllDirections) {
    // These are the first or last code points of each encoded length. The zero in second place
    // shows that conversion goes by the given size and does not stop there.
    const std::string utf8 = "\x7F\0\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"s;
    const UTF16 utf16 = {0x7F, 0, 0x80, 0x7FF, 0x800, 0xFFFF, 0xD800, 0xDC00, 0xDBFF, 0xDFFF};
    const UTF32 utf32 = {0x7F, 0, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
    expectFrom(utf8, utf16, utf32, false);
    expectFrom(utf16, utf8, utf32, false);
    expectFrom(utf32, utf8, utf16, false);
    expectFrom(""s, {}, {}, false);

    // The length functions, in contrast, stop at the first zero, which follows 0x7F.
    EXPECT_EQ(utf8StringLength(utf8.data()), 1u);
    EXPECT_EQ(utf16StringLength(utf16.data()), 1u);
    EXPECT_EQ(utf32StringLength(utf32.data()), 1u);
}

TEST(UTF, EachMalformedSequenceGivesOneReplacement) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A stray continuation byte, a byte that starts nothing, a sequence cut short, and a start
    // followed by a plain letter. In the last one the letter is swallowed too, as a single
    // replacement is all that comes out.
    for (const char *text : {"\x80", "\xF8", "\xE2\x82", "\xC3\x41"}) {
        expectFrom(std::string(text), {0xFFFD}, {0xFFFD}, true);
    }
    // A low surrogate alone, a high one at the end, and a high one before a letter, which is again
    // swallowed.
    for (const UTF16 &text : {UTF16{0xDC00}, UTF16{0xD800}, UTF16{0xD800, 0x41}}) {
        expectFrom(text, replacement, {0xFFFD}, true);
    }
    for (const UTF32 &text : {UTF32{0xD800}, UTF32{0xDFFF}, UTF32{0x110000}}) {
        expectFrom(text, replacement, {0xFFFD}, true);
    }
}

TEST(UTF, OverlongFormsAndEncodedSurrogatesPass) {
    // C0 80 gives 0 and ED A0 80 gives 0xD800, without an error. Only this direction is tested, as
    // a lone 0xD800 counts as malformed in UTF-16 and UTF-32.
    expectFrom("\xC0\x80\xED\xA0\x80"s, {0, 0xD800}, {0, 0xD800}, false);
}
