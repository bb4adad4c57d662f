/*
 * Feeds the parser sound and broken text and checks the resulting tree or the failure's code,
 * description and position. Accepted input is compared by emitting the tree again or by reading
 * its numbers. In-memory text goes through parse, while the last test loads files, where line
 * positions and a missing file come into play.
 */
#include "framework/core/json/JSONParser.h"

#include "tests/framework/core/json/JSONTesting.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(JSONParser, KeepsEveryItemInOrder) {
    // The key "a" occurs twice and both members must survive. The raw tab inside the string is
    // accepted as it stands, unlike a raw line feed, which a later test refuses.
    const JSONTree root = parse(" \t{\r\n\"a\" : [ null,true , false,{ } ] ,\"a\":\"x\ty\\\\\",\"\\n\":[[]]}\n ");
    EXPECT_EQ(emit(root.get()), "{\"a\":[null,true,false,{}],\"a\":\"x\ty\\\\\",\"\\n\":[[]]}");
}

TEST(JSONParser, ReadsNumbers) {
    const std::pair<std::string, double> cases[] = {
        {"0", 0},     {"-0", -0.0},           {"10", 10},          {"1.05", 1.05}, {"1E+05", 1e5},
        {"1e5", 1e5}, {"-0.25e-3", -0.25e-3}, {"1e400", HUGE_VAL}, {"1e-400", 0},  {"1" + std::string(40, '0'), 1e40},
    };
    for (const auto &[text, expected] : cases) {
        const JSONTree root = parse("[" + text + "]");
        ASSERT_NE(root, nullptr) << text;
        EXPECT_EQ(root->subitems[0].number, expected) << text;
        // The comparison above takes -0.0 and 0 as equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(root->subitems[0].number), std::signbit(expected)) << text;
    }
}

TEST(JSONParser, ReportsAnInvalidTokenAtItsFirstByte) {
    // The prefix "[ " puts each token at index 2. The failure points there and not at the byte
    // that spoils the token: "1.5.2" goes wrong at its second point but is still reported at 2. A
    // form feed doesn't count as white space, so "\f1" fails at the form feed itself.
    for (std::string token : {"01", "-01", "-", "1.", ".5", "+1", "1e", "1e+", "1e+-1", "1.5.2", "1-2", "1e5e", "nul",
                              "True", "\f1", "\"", "\"a\\\"", "\"a\nb\"", "\"\\\n\""}) {
        JSONParseFailure failure = {};
        EXPECT_EQ(parse("[ " + token, &failure), nullptr) << token;
        EXPECT_STREQ(failure.description, "Unexpected token when seeking value") << token;
        EXPECT_EQ(failure.charIndex, 2u) << token;
    }
}

TEST(JSONParser, ReportsWhatWasSoughtAndWhere) {
    // One code can go with several descriptions, so both are listed. Input that ends too early is
    // reported at its length, as "[1 " gives 3. If a colon was due at that point, the code is 3
    // and not 4.
    const struct {
        const char *text;
        int code;
        size_t charIndex;
        const char *description;
    } cases[] = {
        {"", 0, 0, "Didn't find \"[\" or \"{\" at beginning of document"},
        {"  12", 0, 2, "Didn't find \"[\" or \"{\" at beginning of document"},
        {"{1:2}", 1, 1, "Didn't get object key string when expected"},
        {R"({"a":1,})", 1, 7, "Didn't get object key string when expected"},
        {R"({"\u12":1})", 2, 1, "Couldn't unescape key string"},
        {R"({"a":"\u12"})", 2, 5, "Couldn't unescape value string"},
        {R"({"a" 12})", 3, 5, "Object key not followed by colon"},
        {R"({"a")", 3, 4, "Object key not followed by colon"},
        {"[1 ", 4, 3, "Unexpected end of file when seeking comma"},
        {"{", 4, 1, "Unexpected end of file when seeking object key"},
        {R"([{"a":)", 4, 6, "Unexpected end of file when seeking value"},
        {"{,", 5, 1, "Unexpected comma when seeking key"},
        {"[,1]", 5, 1, "Unexpected comma when seeking value"},
        {"[[1}]", 5, 3, "Unexpected token when seeking comma"},
        {"[nullx]", 5, 5, "Unexpected token when seeking comma"},
        {"[1,]", 5, 3, "Unexpected token when seeking value"},
        {"[1] true", 5, 4, "Extra data after expected end of file"},
    };
    for (const auto &[text, code, charIndex, description] : cases) {
        JSONParseFailure failure = {};
        EXPECT_EQ(parse(text, &failure), nullptr) << text;
        EXPECT_EQ(failure.code, code) << text;
        EXPECT_EQ(failure.charIndex, charIndex) << text;
        // None of the texts has a line feed, so the position in the line equals the position in
        // the text.
        EXPECT_EQ(failure.lineCharIndex, static_cast<int32_t>(charIndex)) << text;
        EXPECT_STREQ(failure.description, description) << text;
    }
}

TEST(JSONParser, LocatesAFailureInAFileByLineFeeds) {
    const TemporaryFolder folder;
    const std::string path = folder.path("a.json");
    JSONParseFailure failure = {};
    putFile(path, "[1,\r\n2,\n\r x]");
    EXPECT_EQ(JSONParser_loadFile(path.c_str(), &failure), nullptr);
    EXPECT_EQ(failure.lineIndex, 2);
    EXPECT_EQ(failure.lineCharIndex, 2);

    EXPECT_EQ(JSONParser_loadFile(folder.path("missing.json").c_str(), &failure), nullptr);
    EXPECT_EQ(failure.code, 6);
    EXPECT_STREQ(failure.description, "File not found");
    EXPECT_EQ(failure.charIndex, 10u) << "the earlier position stays";

    // An empty file is found and then fails like empty text, with code 0 rather than 6.
    putFile(path, "");
    EXPECT_EQ(JSONParser_loadFile(path.c_str(), &failure), nullptr);
    EXPECT_EQ(failure.code, 0);
}
