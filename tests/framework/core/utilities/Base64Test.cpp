/*
 * Encodes and decodes Base64 through two helpers that call each function twice, first without a
 * buffer to learn the length and then to fill a string of that length. The last test calls the
 * functions directly with buffers that are too short.
 */
#include "framework/core/utilities/Base64.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

std::string encoded(const std::string &bytes) {
    std::string text(encodeBase64(bytes.data(), bytes.size(), nullptr, 0), '?');
    // The encoder ends its text with a zero, so its size includes the string's own terminator.
    encodeBase64(bytes.data(), bytes.size(), text.data(), text.size() + 1);
    return text;
}

std::string decoded(const std::string &text) {
    std::string bytes(decodeBase64(text.data(), text.size(), nullptr, 0), '?');
    decodeBase64(text.data(), text.size(), bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(Base64, GivesTheValuesOfRFC4648) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\0"s, "+/8A"},
    };
    for (const auto &[bytes, text] : cases) {
        EXPECT_EQ(encoded(bytes), text);
        EXPECT_EQ(decoded(text), bytes);
    }
}

TEST(Base64, DecodingSkipsStrangersAndUsesEveryDigit) {
    EXPECT_EQ(decoded("YW \n\xFF=Jj===="), "abc");
    // Three digits carry 18 bits, enough for two bytes, and no padding is needed.
    EXPECT_EQ(decoded("YWI"), "ab");
    // The fifth digit, Y, is 24 or 011000. Its six bits become the top of a last byte, 01100000,
    // which is the backquote.
    EXPECT_EQ(decoded("YWJjY"), "abc`");
}

TEST(Base64, ShortBuffersAreFilledAsFarAsTheyGo) {
    std::string buffer = "######";
    EXPECT_EQ(encodeBase64("abc", 3, buffer.data(), 0), 4u);
    EXPECT_EQ(buffer, "######");
    // The result is the full length without the zero, however little fits. Four places hold three
    // digits and the zero.
    EXPECT_EQ(encodeBase64("abc", 3, buffer.data(), 4), 4u);
    EXPECT_EQ(buffer, "YWJ\0##"s);

    buffer = "######";
    // Decoded bytes may fill the whole buffer; a zero follows only where there is room, as in the
    // next call.
    EXPECT_EQ(decodeBase64("YWJj", 4, buffer.data(), 2), 3u);
    EXPECT_EQ(buffer, "ab####");
    EXPECT_EQ(decodeBase64("YWJj", 4, buffer.data(), 4), 3u);
    EXPECT_EQ(buffer, "abc\0##"s);
}
