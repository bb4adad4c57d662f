/*
 * Reads from and writes to memory through a cursor, and checks that a request that does not fit,
 * even one whose size would overflow, is refused and leaves the cursor in place.
 */
#include "framework/core/utilities/MemoryIO.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

TEST(MemoryIO, ReadsAndSkipsUpToTheEndAndNoFurther) {
    memreadContext cursor = memreadContextInit("abcde", 5);
    char bytes[4] = "";
    EXPECT_TRUE(memread(&cursor, 2, nullptr));
    // Three bytes remain after the skip. The refusal must not move the position, or "cde" could
    // not be read next.
    EXPECT_FALSE(memread(&cursor, 4, bytes));
    EXPECT_FALSE(memread(&cursor, SIZE_MAX, nullptr)); // the sum would wrap to 1
    EXPECT_TRUE(memread(&cursor, 3, bytes));
    EXPECT_STREQ(bytes, "cde");
    EXPECT_TRUE(memread(&cursor, 0, bytes));

    // Even a position beyond the end must not pass by wrapping: SIZE_MAX + 2 is 1.
    cursor.position = SIZE_MAX;
    EXPECT_FALSE(memread(&cursor, 2, bytes));
}

TEST(MemoryIO, AGrowingBufferDoublesAndKeepsItsLength) {
    memwriteContext cursor = memwriteContextInit(nullptr, 0, 0, true);
    EXPECT_TRUE(memwrite(&cursor, 5, "abcde"));
    EXPECT_TRUE(memwrite(&cursor, 20, nullptr));
    // 25 bytes are needed, and 5 doubled until they fit is 40. The null source wrote 20 zeros.
    EXPECT_EQ(cursor.allocatedSize, 40u);

    // Writing in the middle replaces bytes and leaves the length at 25.
    cursor.position = 1;
    EXPECT_TRUE(memwrite(&cursor, 2, "XY"));
    EXPECT_FALSE(memwrite(&cursor, SIZE_MAX, nullptr));
    EXPECT_EQ(std::string(static_cast<char *>(cursor.data), cursor.length), "aXYde" + std::string(20, '\0'));
    free(cursor.data);
}

TEST(MemoryIO, AFixedBufferRefusesWhatDoesNotFit) {
    char buffer[] = "....";
    memwriteContext cursor = memwriteContextInit(buffer, 0, 4, false);
    EXPECT_TRUE(memwrite(&cursor, 3, "abc"));
    // One byte is free, but a write that does not fit as a whole stores nothing, not even the "d".
    EXPECT_FALSE(memwrite(&cursor, 2, "de"));
    EXPECT_FALSE(memwrite(&cursor, SIZE_MAX - 1, nullptr));
    EXPECT_EQ(cursor.position, 3u);
    EXPECT_STREQ(buffer, "abc.");
}
