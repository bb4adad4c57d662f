/*
 * Pins down the level file format byte by byte, then the round trip through it, and last what the
 * reader refuses. setOf gathers levels into a set, bytesOf writes a set out, and read turns bytes
 * back into a set, or into null if they are refused. Sets are held by an owning handle, so the
 * tests dispose of nothing themselves. Numbers in the file are big-endian.
 */
#include "game/model/LevelFileIO.h"

#include "tests/game/model/support/LevelSetBytes.h"
#include "tests/game/model/support/SampleLevels.h"
#include "tests/support/Owned.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

using LevelSet = Owned<LevelSetModel>;

// The first cell follows the level count and the first level's start column and row, two bytes
// each. Its 960 cells take 16 bytes each, which puts the powerup count at 6 + 15360 = 15366.
constexpr size_t FIRST_CELL = 6;
constexpr size_t POWERUP_COUNT = FIRST_CELL + 960 * 16;

// The set takes over the levels added to it, so it gets heap copies. Adding at levelCount appends.
// A full set takes nothing more, so pass at most LEVEL_COUNT_MAX levels.
LevelSet setOf(const std::vector<LevelModel> &levels) {
    LevelSet levelSet(LevelSetModel_create("Set"));
    for (const LevelModel &level : levels) {
        LevelSetModel_addLevelAtIndex(levelSet.get(), LevelModel_copy(&level), levelSet->levelCount);
    }
    return levelSet;
}

LevelSet read(const std::string &bytes) {
    return LevelSet(LevelFileIO_createLevelSetFromData(bytes.data(), bytes.size(), "Read"));
}

TEST(LevelFileIO, ANewLevelIs15378Bytes) {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    std::string expected = "\0\1\0\x10\0\x1C"s + std::string(928 * 16, '\0');
    for (int col = 0; col < 32; col++) {
        expected += "\1" + std::string(15, '\0');
    }
    // No powerups, the water level -100, its speed and the reserved word. Level and speed are
    // 16.16 fixed point: 0x4CCC / 65536 = 0.29998779296875, so a speed of 0.3 does not come back
    // exactly.
    expected += "\0\0\xFF\x9C\0\0\0\0\x4C\xCC\0\0"s;
    LevelModel level;
    LevelModel_init(&level);
    EXPECT_EQ(level.waterRow, -6);
    EXPECT_EQ(expected.size(), 15378U);
    EXPECT_TRUE(bytesOf(setOf({level}).get()) == expected);
    EXPECT_EQ(read(expected)->levels[0]->waterSpeed, 0.29998779296875f);
}

TEST(LevelFileIO, PacksTheSettingsOfEachKind) {
    LevelModel level = drawLevel({"=^p!@o"}, 0);
    for (int index = 0; index < SWITCH_ID_COUNT; index++) {
        // An ID takes four bits. The first four IDs make the word 0x4321, the first one lowest,
        // and the other eight the double word 0xCBA98765.
        level.blocks[0].switchIDs[index] = index + 1;
    }
    LevelModel_placeBlock(&level, 1, 0, movingBlock(DIRECTION_UP, 1.6f));
    // Packs into 0x9443: the top bit for true, then 5, 2 and 3 in five bits each, or 32768 + 5 *
    // 1024 + 2 * 32 + 3.
    LevelModel_placeBlock(&level, 2, 0, phasingBlock(3, 2, 5, true));
    level.blocks[3].switchID = 0x1234;
    level.blocks[4].teleportID = 0xFFFE;
    // Velocity is not stored, so this cell's settings stay zero.
    level.blocks[5].velocityY = 99;
    level.powerups[level.powerupCount++] = {POWERUP_TYPE_GEM, 4, 7};
    level.reserved = 0xBEEF;

    const std::string bytes = bytesOf(setOf({level}).get());
    const std::string endings[] = {"\1\x43\x21\xCB\xA9\x87\x65"s, "\0\0\x32\0\0\0\0"s,   "\0\x94\x43\0\0\0\0"s,
                                   "\0\x12\x34\0\0\0\0"s,         "\0\xFF\xFE\0\0\0\0"s, "\0\0\0\0\0\0\0"s};
    for (size_t cell = 0; cell < std::size(endings); cell++) {
        EXPECT_EQ(bytes.substr(FIRST_CELL + cell * 16, 16),
                  static_cast<char>(level.blocks[cell].type) + std::string(8, '\0') + endings[cell]);
    }
    // A powerup takes seven bytes: its type, two zero bytes, then column and row as words.
    EXPECT_EQ(bytes.substr(POWERUP_COUNT, 9), "\0\1\3\0\0\0\4\0\7"s);
    EXPECT_EQ(bytes.substr(15378 + 7 - 2), "\xBE\xEF");
    EXPECT_TRUE(bytesOf(read(bytes).get()) == bytes);
}

TEST(LevelFileIO, AFullSetSurvivesWritingAndReading) {
    std::vector<LevelModel> levels;
    for (unsigned int seed = 0; seed < LEVEL_COUNT_MAX; seed++) {
        levels.push_back(randomLevel(seed, 50));
    }
    const std::string bytes = bytesOf(setOf(levels).get());
    const LevelSet levelSet = read(bytes);
    ASSERT_NE(levelSet, nullptr);
    EXPECT_TRUE(bytesOf(levelSet.get()) == bytes);

    // What the file does not hold is derived.
    EXPECT_EQ(levelSet->levels[99]->waterRow, levels[99].waterRow);
    for (int cell = 0; cell < LEVEL_CELL_COUNT; cell++) {
        const Block &block = levelSet->levels[99]->blocks[cell];
        ASSERT_EQ(cellIndex(block.col, block.row), cell);
        ASSERT_TRUE(std::ranges::equal(block.switchIDs, levels[99].blocks[cell].switchIDs)) << cell;
    }
}

TEST(LevelFileIO, WaterBeyondTheFilesRangeSaturates) {
    LevelModel level = drawLevel();
    level.waterLevel = -40000;
    level.waterSpeed = 1e30f;
    const LevelSet levelSet = read(bytesOf(setOf({level}).get()));
    EXPECT_EQ(levelSet->levels[0]->waterLevel, -32768);
    // The largest 16.16 value is just below 32768 and rounds up to it as a float.
    EXPECT_EQ(levelSet->levels[0]->waterSpeed, 32768);
}

TEST(LevelFileIO, RefusesWhatItCannotPlayAndKeepsTheRest) {
    const LevelModel level = randomLevel(1, 10);
    const std::string good = bytesOf(setOf({level, level}).get());
    const auto changed = [&](size_t offset, char byte) { return std::string(good).replace(offset, 1, 1, byte); };
    // A record of seven zero bytes goes in with the count of 41, so that the count is what gets
    // refused and not a lack of data.
    std::string extraPowerup = changed(POWERUP_COUNT + 1, 41).insert(POWERUP_COUNT + 2, 7, '\0');
    const std::pair<const char *, std::string> refused[] = {
        {"nothing", ""},
        {"half a count", "\1"},
        {"no levels", changed(1, 0)},
        {"101 levels", changed(1, 101) + std::string(100 * 15376, '\0')},
        {"a level missing", changed(1, 3)},
        {"a byte missing", good.substr(0, good.size() - 1)},
        {"start column", changed(3, 32)},
        {"start row", changed(5, 30)},
        {"41 powerups", extraPowerup},
        {"powerup column", changed(POWERUP_COUNT + 6, 32)},
        {"powerup row", changed(POWERUP_COUNT + 8, 30)},
    };
    for (const auto &[fault, bytes] : refused) {
        EXPECT_EQ(read(bytes), nullptr) << fault;
    }
    EXPECT_NE(read(good + "trailing"), nullptr);
    // Unknown kinds are kept, and 0xC8 has to come back as 200, not as a negative char.
    EXPECT_EQ(read(changed(FIRST_CELL, '\xC8'))->levels[0]->blocks[0].type, 200);
    EXPECT_EQ(read(changed(POWERUP_COUNT + 2, 9))->levels[0]->powerups[0].type, 9);
}

TEST(LevelFileIO, AFileTitlesItsSetUnlessTheCallerDoes) {
    const TemporaryFolder folder;
    const std::string path = folder.path("mine.lvl");
    const LevelSet levelSet = setOf({drawLevel()});
    EXPECT_EQ(LevelFileIO_createLevelSetFromFile(path.c_str(), nullptr), nullptr);
    EXPECT_FALSE(LevelFileIO_writeLevelSetToFile(levelSet.get(), folder.path("missing/mine.lvl").c_str()));
    ASSERT_TRUE(LevelFileIO_writeLevelSetToFile(levelSet.get(), path.c_str()));
    // The title "Set" is not in the file, so the file's name without its folder stands in.
    EXPECT_STREQ(LevelSet(LevelFileIO_createLevelSetFromFile(path.c_str(), nullptr))->name, "mine.lvl");
    EXPECT_STREQ(LevelSet(LevelFileIO_createLevelSetFromFile(path.c_str(), "Given"))->name, "Given");
}

} // namespace
