/*
 * Covers key lookup, deep copying and extreme nesting of node trees, using parse to build them and
 * emit to compare them.
 */
#include "framework/core/json/JSONNode.h"

#include "tests/framework/core/json/JSONTesting.h"

#include <gtest/gtest.h>

TEST(JSONNode, FindsTheFirstMemberWithExactlyTheKey) {
    const JSONTree root = parse(R"({"ab": [1], "a": 2, "a": 3, "a\u0000b": 4})");
    // SIZE_MAX makes the key end at its terminator. An explicit length can cut it short, as "abc"
    // with 2 finds "ab", or carry it past a null byte.
    EXPECT_EQ(JSONNode_subitemIndexForKey(root.get(), "a", SIZE_MAX), 1);
    EXPECT_EQ(JSONNode_subitemIndexForKey(root.get(), "abc", 2), 0);
    EXPECT_EQ(JSONNode_subitemIndexForKey(root.get(), "a\0b", 3), 3);
    EXPECT_EQ(JSONNode_subitemIndexForKey(root.get(), "abc", SIZE_MAX), -1);
    EXPECT_EQ(JSONNode_subitemIndexForKey(&root->subitems[0], "", 0), -1);
}

TEST(JSONNode, ACopySharesNothingWithItsSource) {
    const std::string text = R"({"a\u0000b":["x\u0000y",{},1.5,true,null],"c":{"d":[]}})";
    JSONTree source = parse(text);
    const JSONTree copy(JSONNode_copy(source.get()));
    // Changing the source before freeing it exposes a shared buffer as a "?" in the copy's text.
    source->subitems[0].key[0] = '?';
    source->subitems[0].subitems[0].string[0] = '?';
    source->subitems[0].subitems[2].number = 0;
    source.reset();
    EXPECT_EQ(emit(copy.get()), text);
}

TEST(JSONNode, AMillionLevelsDoNotOverflowTheStack) {
    const std::string opening(1'000'000, '[');
    // The failed parse must also release a million unclosed levels without recursion.
    EXPECT_EQ(parse(opening), nullptr);

    const std::string text = opening + std::string(opening.size(), ']');
    const JSONTree copy(JSONNode_copy(parse(text).get()));
    EXPECT_TRUE(emit(copy.get()) == text);
}
