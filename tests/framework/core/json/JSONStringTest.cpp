/*
 * Checks escaping and unescaping as byte conversions with explicit lengths, so null bytes can
 * occur on both sides.
 */
#include "framework/core/json/JSONString.h"

#include "tests/framework/core/json/JSONTesting.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

// Both conversions share one signature, so either fits here. The terminator must follow the
// reported length and isn't counted in it.
std::string converted(decltype(escapeJSONString) *conversion, std::string_view input) {
    size_t length = 0;
    char *text = conversion(input.data(), input.size(), &length);
    EXPECT_TRUE(text == nullptr || text[length] == '\0');
    return takeText(text, length);
}

} // namespace

TEST(JSONString, EscapesQuotesBackslashesAndControlBytesButTab) {
    EXPECT_EQ(converted(escapeJSONString, ""), "");
    EXPECT_EQ(converted(escapeJSONString, "\"\\\b\n\f\r\0\x1F"sv), R"(\"\\\b\n\f\r\u0000\u001F)");
    EXPECT_EQ(converted(escapeJSONString, "\t /\x7F\xC3\xA9"), "\t /\x7F\xC3\xA9");
}

TEST(JSONString, Unescapes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {R"(\b\f\n\r\t\"\\\/\q)", "\b\f\n\r\t\"\\/q"},
        {R"(\\u0041)", R"(\u0041)"},
        {"end\\", "end"},
        {R"(\u00e9\uD83D\uDE00!)", "\xC3\xA9\xF0\x9F\x98\x80!"},
        {R"(\u0041\u0000\u0042)", "A\0B"sv},
        {R"(\u12zz\u +41\u0x42)", "\022AB"},
        {R"(\u-001)", "\xEF\xBF\xBF"},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(converted(unescapeJSONString, input), expected) << input;
    }
}

TEST(JSONString, RefusesMalformedUnicodeEscapes) {
    // A surrogate is accepted only as a high one directly followed by the escape of a low one.
    for (std::string_view input : {R"(\u)", R"(\u123)", R"(\u0041\u00)", R"(\uzzzz)", R"(\u    )", R"(\uD83D)",
                                   R"(\uDE00)", R"(\uD83D\u0041)", R"(\uD83D \uDE00)", R"(\uDE00\uD83D\uDE00)"}) {
        size_t length = 99;
        EXPECT_EQ(unescapeJSONString(input.data(), input.size(), &length), nullptr) << input;
        EXPECT_EQ(length, 99u);
    }
}
