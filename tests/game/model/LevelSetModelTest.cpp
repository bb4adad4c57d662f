/*
 * Checks the set's list operations, its copies and its title. The fixture gives each test a new
 * set and disposes of it afterwards. Levels go in through add, and marksOf strings their marks
 * together, so that one comparison shows both order and count.
 */
#include "game/model/LevelSetModel.h"

#include <gtest/gtest.h>

namespace {

// Levels are told apart by their `reserved` word.
struct LevelSetModelTest : testing::Test {
    LevelSetModel *levelSet = LevelSetModel_create("Title");

    ~LevelSetModelTest() override { disposeObject(levelSet); }

    // The set owns the level from here on, unless it was full. In that case the caller needs the
    // pointer to dispose of it.
    LevelModel *add(int mark, unsigned int index) const {
        LevelModel *level = LevelModel_create();
        level->reserved = mark;
        LevelSetModel_addLevelAtIndex(levelSet, level, index);
        return level;
    }

    static std::string marksOf(const LevelSetModel *set) {
        std::string marks;
        for (unsigned int index = 0; index < set->levelCount; index++) {
            marks += std::to_string(set->levels[index]->reserved);
        }
        return marks;
    }
};

TEST_F(LevelSetModelTest, InsertsSwapsAndDeletesWithinItsRange) {
    add(1, 0);
    add(2, 1);
    add(3, 0);
    add(4, 2);
    EXPECT_EQ(marksOf(levelSet), "3142");
    LevelSetModel_swapLevels(levelSet, 0, 3);
    // Index 4 is one past the end and changes nothing, like the deletion at 3 below.
    LevelSetModel_swapLevels(levelSet, 0, 4);
    LevelSetModel_deleteLevelAtIndex(levelSet, 1);
    LevelSetModel_deleteLevelAtIndex(levelSet, 3);
    EXPECT_EQ(marksOf(levelSet), "243");
    EXPECT_EQ(LevelSetModel_copyLevelAtIndex(levelSet, 3), nullptr);
    // Two deletions leave "3". The third is ignored, since a set keeps its last level.
    for (int count = 0; count < 3; count++) {
        LevelSetModel_deleteLevelAtIndex(levelSet, 0);
    }
    EXPECT_EQ(marksOf(levelSet), "3");
}

TEST_F(LevelSetModelTest, AFullSetLeavesTheLevelWithTheCaller) {
    for (unsigned int index = 0; index < LEVEL_COUNT_MAX; index++) {
        add(0, index);
    }
    disposeObject(add(1, 0));
    EXPECT_EQ(marksOf(levelSet), std::string(100, '0'));
}

TEST_F(LevelSetModelTest, CopiesShareNothing) {
    LevelModel *original = add(1, 0);
    LevelSetModel *copy = LevelSetModel_copy(levelSet);
    LevelModel onStack;
    LevelModel_initCopy(&onStack, original);
    original->reserved = 2;
    levelSet->name[0] = 'x';
    EXPECT_EQ(marksOf(copy), "1");
    EXPECT_STREQ(copy->name, "Title");
    // The flag must not come along from the heap original, since stack memory cannot be freed.
    EXPECT_FALSE(onStack.allocated);
    disposeObject(copy);
}

TEST_F(LevelSetModelTest, CutsItsTitleTo64Bytes) {
    for (const size_t length : {0, 64, 70}) {
        LevelSetModel titled;
        LevelSetModel_init(&titled, std::string(length, 'a').c_str());
        // The comparison reads up to the closing zero, so a title of 64 bytes needs one as well.
        EXPECT_EQ(titled.name, std::string(std::min<size_t>(length, 64), 'a'));
        disposeObject(&titled);
    }
}

} // namespace
