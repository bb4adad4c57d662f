/*
 * Compares emitted JSON text with exact strings for several layouts and for numbers at the edges
 * of double, and pins which node, code and description a failed write reports. Sound trees come
 * from parse; broken ones are put together on the stack, where a field can be left null or out of
 * range.
 */
#include "framework/core/json/JSONEmitter.h"

#include "framework/core/object/AutoFreePool.h"
#include "tests/framework/core/json/JSONTesting.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace {

std::string emitInArray(double number) {
    JSONNode item = {.type = JSON_TYPE_NUMBER, .number = number};
    const JSONNode root = {.type = JSON_TYPE_ARRAY, .subitems = &item, .count = 1};
    return emit(&root);
}

// The culprit is matched by address, so pass the very node inside the tree, not an equal copy. The
// 99 is a marker: a failed write must leave the caller's length as it was.
void expectFailure(const JSONNode &root, const JSONNode &culprit, int code, const char *description) {
    JSONEmitFailure failure = {};
    size_t length = 99;
    EXPECT_EQ(JSONEmitter_writeString(&root, JSON_TEXT_LAYOUT_COMPACT, &length, &failure), nullptr);
    EXPECT_EQ(length, 99u);
    EXPECT_EQ(failure.node, &culprit);
    EXPECT_EQ(failure.code, code);
    EXPECT_STREQ(failure.description, description);
}

} // namespace

TEST(JSONEmitter, Layouts) {
    const JSONTree root = parse(R"({"a":{},"b":[1,2]})");
    EXPECT_EQ(emit(root.get(), JSON_TEXT_LAYOUT_COMPACT), R"({"a":{},"b":[1,2]})");
    EXPECT_EQ(emit(root.get(), JSON_TEXT_LAYOUT_SINGLE_LINE), R"({"a": {}, "b": [1, 2]})");
    EXPECT_EQ(emit(root.get(), JSON_TEXT_LAYOUT_MULTILINE), "{\n\t\"a\": {\n\t},\n\t\"b\": [\n\t\t1,\n\t\t2\n\t]\n}");
    // A layout value other than the three above still gives JSON text, with a space after colons
    // but none after commas.
    EXPECT_EQ(emit(root.get(), JSONTextLayout{7}), R"({"a": {},"b": [1,2]})");
}

TEST(JSONEmitter, NumbersReadBackExactly) {
    const std::pair<double, const char *> cases[] = {
        {100, "[100]"},
        {-0.0, "[-0]"},
        {0.1, "[0.10000000000000001]"},
        {1e20, "[1e+20]"},
        {0.00001, "[1.0000000000000001e-05]"},
        {-DBL_MAX, "[-1.7976931348623157e+308]"},
        {DBL_TRUE_MIN, "[4.9406564584124654e-324]"},
        {HUGE_VAL, "[1e+999]"},
        {-HUGE_VAL, "[-1e+999]"},
    };
    for (const auto &[number, text] : cases) {
        EXPECT_EQ(emitInArray(number), text);
        const JSONTree parsed = parse(text);
        ASSERT_NE(parsed, nullptr) << text;
        // Zero equals minus zero here, so the sign of -0.0 is pinned by the text comparison alone.
        // 1e+999 exceeds double's range and reads back as infinity.
        EXPECT_EQ(parsed->subitems[0].number, number);
    }
    // NaN is written as 0, so it can't read back as itself and stays out of the table.
    EXPECT_EQ(emitInArray(NAN), "[0]");
}

TEST(JSONEmitter, NamesTheNodeAtFault) {
    JSONNode item = {.type = JSON_TYPE_STRING, .string = nullptr};
    JSONNode root = {.type = JSON_TYPE_ARRAY, .subitems = &item, .count = 1};
    expectFailure(item, item, 0, "Invalid root node type");
    expectFailure(root, item, 2, "Null value string");
    item = {.type = JSONNodeType{7}};
    expectFailure(root, item, 0, "Invalid node type");
    item = {.type = JSON_TYPE_ARRAY, .count = 1};
    expectFailure(root, item, 3, "Null subitems with nonzero count");
    expectFailure(item, item, 3, "Null subitems with nonzero count");
    // The item now has two faults, a null key and null subitems with a count of 1; the key is
    // reported first.
    root.type = JSON_TYPE_OBJECT;
    expectFailure(root, item, 1, "Null key string");
}

TEST(JSONEmitter, WritesOnlyACompleteTextToAFile) {
    const TemporaryFolder folder;
    const std::string path = folder.path("a.json");
    const JSONTree root = parse("[1]");
    EXPECT_TRUE(JSONEmitter_writeFile(root.get(), JSON_TEXT_LAYOUT_MULTILINE, path.c_str(), nullptr));
    // A number is refused as a root, and the array written before must survive the attempt.
    EXPECT_FALSE(JSONEmitter_writeFile(&root->subitems[0], JSON_TEXT_LAYOUT_COMPACT, path.c_str(), nullptr));
    EXPECT_EQ(contentsOf(path), "[\n\t1\n]");

    JSONEmitFailure failure = {};
    EXPECT_FALSE(JSONEmitter_writeFile(root.get(), JSON_TEXT_LAYOUT_COMPACT, folder.path("no/a").c_str(), &failure));
    EXPECT_EQ(failure.node, root.get());
    EXPECT_EQ(failure.code, 4);
    EXPECT_EQ(failure.description, "writeFileSimple failed with errno " + std::to_string(ENOENT));
    AutoFreePool_empty();
}
