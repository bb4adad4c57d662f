/*
 * Edits an array at its start, middle and end, then just past it, and compares the whole text each
 * time.
 */
#include "framework/core/data/DataArray.h"

#include "tests/framework/core/data/TestValues.h"

#include <gtest/gtest.h>

TEST(DataArray, EditsKeepTheOrderAndIgnoreIndexesOutOfRange) {
    HeldValue held = arrayOf(ownedText("a"), ownedText("b"));
    DataArray *array = valueGetArray(&held);
    arrayInsert(array, 0, ownedText("first"));
    arrayInsert(array, 3, ownedText("last"));
    arrayInsert(array, 2, ownedText("middle"));
    EXPECT_EQ(describe(held), "[first a middle b last]");

    arrayReplace(array, 3, ownedText("B"));
    arrayDelete(array, 1);
    // Four items are left: inserting at 4 would append, so 5 is the first index refused, while
    // replacing and deleting already stop at 4.
    arrayInsert(array, 5, valueCreateBoolean(true));
    arrayReplace(array, 4, valueCreateBoolean(true));
    arrayDelete(array, 4);
    EXPECT_EQ(describe(held), "[first middle B last]");
}
