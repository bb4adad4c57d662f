/*
 * Edits small dictionaries through the array functions and compares their whole text, so that a
 * key parted from its value or a wrong order shows at once. The held values own the arrays and
 * dispose them when a test ends.
 */
#include "framework/core/data/AssociativeArray.h"

#include "tests/framework/core/data/TestValues.h"

#include <gtest/gtest.h>

TEST(AssociativeArray, EditsKeepPairsTogetherAndIgnoreIndexesOutOfRange) {
    HeldValue held = dictionaryOf("a", ownedText("1"), "b", ownedText("2"));
    AssociativeArray *array = valueGetAssociativeArray(&held);
    associativeArrayInsert(array, 1, "c", ownedText("3"));
    // Index 3 equals the count here, so the pair is appended.
    associativeArrayInsert(array, 3, "d", ownedText("4"));
    EXPECT_EQ(describe(held), "(a=1 c=3 b=2 d=4)");

    associativeArrayReplace(array, 2, "e", ownedText("5"));
    associativeArrayDelete(array, 0);
    // Three pairs are left, so 3 would still append but 4 is refused. A boolean owns no memory, so
    // a refused one leaves nothing to free.
    associativeArrayInsert(array, 4, "x", valueCreateBoolean(true));
    associativeArrayReplace(array, 3, "x", valueCreateBoolean(true));
    associativeArrayDelete(array, 3);
    EXPECT_EQ(describe(held), "(c=3 e=5 d=4)");
}

TEST(AssociativeArray, ARepeatedKeyFindsItsFirstPair) {
    HeldValue held = dictionaryOf("a", ownedText("1"), "b", ownedText("2"), "b", ownedText("3"));
    AssociativeArray *array = valueGetAssociativeArray(&held);
    EXPECT_STREQ(valueGetString(associativeArrayGetFirstValueForKey(array, "b")), "2");
    EXPECT_EQ(associativeArrayGetFirstIndexOfKey(array, "c"), SIZE_MAX);
    EXPECT_EQ(associativeArrayGetFirstValueForKey(array, "c"), nullptr);
}

TEST(AssociativeArray, APairCanBeReplacedUnderItsOwnKeyPointer) {
    HeldValue held = dictionaryOf("key", ownedText("old"));
    AssociativeArray *array = valueGetAssociativeArray(&held);
    // The new key points into the pair being replaced, so it has to be copied before the old key
    // is freed.
    associativeArrayReplace(array, 0, associativeArrayGetKeyAtIndex(array, 0), ownedText("new"));
    EXPECT_EQ(describe(held), "(key=new)");
}
