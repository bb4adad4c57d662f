/*
 * Checks how the text of a level becomes a LevelModel. A helper builds a complete source from
 * settings and the first tiles, so that each test spells out only what it is about. One test reads
 * a level with the tiles in a known order and looks at the blocks, powerups, start and water that
 * come out. The other goes through sources with one thing wrong each and expects a single mistake
 * with its line.
 */
#include "tools/resources/levels/LevelSource.h"

#include <gtest/gtest.h>

namespace {

// Line 1 is the idea, and the drawing follows `settings`. Its rows begin with `tiles`, and are empty after them.
std::string sourceWith(const std::string &settings, std::string tiles, int rowCount = LEVEL_HEIGHT) {
    // Cuts the tiles off or fills them up with dots to whole rows, so a test may give only the
    // first few.
    tiles.resize(rowCount * LEVEL_WIDTH, '.');
    std::string text = "// An idea.\n" + settings + "\n";
    for (int row = 0; row < rowCount; row++) {
        text += tiles.substr(row * LEVEL_WIDTH, LEVEL_WIDTH) + "\n";
    }
    return text;
}

TEST(LevelSource, ReadsTheDrawingTheLegendAndTheWater) {
    // The tiles begin in the order of the block types, so that cell n holds type n. The row is 32
    // wide, which puts g and q at columns 0 and 1 of row 1.
    const std::string source = sourceWith("water -48 0.125", ".#BY%aXmWpLHsOTtFI:~VK+*........gq") +
                               "a = switchable off 3 15\n m = moving up 1.625\n p = phasing 2 5 after 3 off\n"
                               "s = switch 7\n t = teleport 9\n g = gem on ladder\n q = start on phasing 1 4\n";
    Mistakes mistakes;
    LevelModel *level = createLevelFromSource("source", source, mistakes);
    EXPECT_EQ(mistakes, Mistakes{});
    const Block *blocks = level->blocks;
    for (int type = 0; type < BLOCK_TYPE_COUNT; type++) {
        EXPECT_EQ(blocks[type].type, type);
    }
    EXPECT_EQ(blocks[LEVEL_CELL_COUNT - 1].type, BLOCK_TYPE_EMPTY);

    const Block &door = blocks[BLOCK_TYPE_SWITCHABLE];
    const Block &lift = blocks[BLOCK_TYPE_MOVING];
    const auto phasesOf = [](const Block &block) {
        return std::tuple(block.onPeriod, block.offPeriod, block.initialDelay, block.initiallyOn);
    };
    // Only two switches are given, so the third ID has to stay 0.
    EXPECT_EQ(std::tuple(door.switchedOn, door.switchIDs[0], door.switchIDs[1], door.switchIDs[2]),
              std::tuple(false, 3, 15, 0));
    // 1.625 is 13 steps of 0.125.
    EXPECT_EQ(std::tuple(lift.direction, lift.speed), std::tuple(DIRECTION_UP, 13 * BLOCK_SPEED_STEP));
    EXPECT_EQ(phasesOf(blocks[BLOCK_TYPE_PHASING]), std::tuple(2, 5, 3, false));
    // Without "after" and "off", the delay is 0 and the block is on at first.
    EXPECT_EQ(phasesOf(blocks[cellIndex(1, 1)]), std::tuple(1, 4, 0, true));
    EXPECT_EQ(blocks[BLOCK_TYPE_SWITCH].switchID, 7);
    EXPECT_EQ(blocks[BLOCK_TYPE_TELEPORT].teleportID, 9);

    EXPECT_EQ(level->powerupCount, 4);
    EXPECT_EQ(std::tuple(level->powerups[0].type, level->powerups[1].type, level->powerups[2].type),
              std::tuple(POWERUP_TYPE_KEY, POWERUP_TYPE_HEART, POWERUP_TYPE_GEM));
    // The gem on the ladder is the fourth powerup, after the three in the first row, and so has
    // index 3.
    EXPECT_EQ(LevelModel_getPowerupByLocation(level, 0, 1), 3);
    EXPECT_EQ(blocks[cellIndex(0, 1)].type, BLOCK_TYPE_LADDER);
    EXPECT_EQ(std::tuple(level->playerStartCol, level->playerStartRow), std::tuple(1, 1));
    EXPECT_EQ(std::tuple(level->waterLevel, level->waterSpeed), std::tuple(-48.0f, 0.125f));
    disposeObject(level);
}

TEST(LevelSource, MistakesGiveLineAndReason) {
    const auto withLine = [](const std::string &line) { return sourceWith("water 0 0\n" + line, "@"); };
    const std::pair<std::string, std::string> cases[] = {
        {sourceWith("water 0 0", "@").substr(11), "1: expected a comment that gives the level's idea"},
        {sourceWith("", "@"), "1: the water is missing"},
        {sourceWith("water 0 0.301", "@"), "2: the water's speed goes in steps of 0.005"},
        {sourceWith("water 0 0", ""), "3: the drawing has no start"},
        {sourceWith("water 0 0", "@@"), "3: there is a second start"},
        {sourceWith("water 0 0", "@z"), R"(3: "z" is not in the legend)"},
        {sourceWith("water 0 0", "@" + std::string(41, '*')), "4: a level holds at most 40 powerups"},
        {sourceWith("water 0 0", "@", 31), "33: expected 30 rows, but got 31"},
        {sourceWith("water 0 0", "@", 29) + "###", "32: expected a row of 32 characters, but got 3"},
        {withLine("water 1 1"), "3: the water is given twice"},
        {withLine("## ##"), "3: expected the water, a line of the legend or a row without spaces"},
        {withLine("H = stone"), R"(3: "H" already has a meaning)"},
        {withLine("/ = stone"), "3: expected one character other than / before the ="},
        {withLine("a = switch 0"), R"(3: expected a whole number from 1 to 15, but got "0")"},
        {withLine("a = phasing 31 1"), R"(3: expected a whole number from 0 to 30, but got "31")"},
        {withLine("a = moving left 4"), R"(3: expected a number from 0 to 3.875, but got "4")"},
        {withLine("a = moving left 0.3"), "3: a block's speed goes in steps of 0.125"},
        {withLine("a = switchable on 1 2 3 4 5 6 7 8 9 10 11 12 13"), R"(3: "13" is one word too many)"},
    };
    for (const auto &[source, mistake] : cases) {
        Mistakes mistakes;
        disposeObject(createLevelFromSource("source", source, mistakes));
        // Compares the whole list, so a mistake must not bring others in its wake, such as a
        // complaint about a symbol whose legend line was refused.
        EXPECT_EQ(mistakes, Mistakes{"source:" + mistake});
    }
}

} // namespace
