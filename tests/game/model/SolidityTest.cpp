/*
 * Asks isBlockSolid about single water levels and ticks, without running a level.
 */
#include "tests/game/model/Scene.h"

namespace {

TEST(Solidity, SpongesChangeWhenTheWaterCoversTheirWholeRow) {
    Scene scene({"by"}, 20);
    // Row 20 starts at y 320, so the water covers it from level 480 - 320 = 160.
    EXPECT_TRUE(isBlockSolid(scene.at(0, 20), 159.9f, 0));
    EXPECT_FALSE(isBlockSolid(scene.at(1, 20), 159.9f, 0));
    EXPECT_FALSE(isBlockSolid(scene.at(0, 20), 160, 0));
    EXPECT_TRUE(isBlockSolid(scene.at(1, 20), 160, 0));
}

TEST(Solidity, PhasingBlocksChangeOnTheseTicks) {
    // The numbers are seconds of 60 ticks: a delay, a solid span and an open one. With 0, 2, 1 the
    // block is solid from tick 1, open from 121 and solid again from 180. If both spans are 0, it
    // stays as it began.
    const std::pair<Block, std::vector<unsigned int>> cases[] = {
        {phasingBlock(0, 2, 1, false), {1, 121, 180, 301}},
        {phasingBlock(2, 1, 1, false), {121, 181, 240, 301}},
        {phasingBlock(1, 0, 2, true), {61, 180, 181, 300, 301}},
        {phasingBlock(1, 0, 0, true), {}},
        {phasingBlock(0, 0, 0, false), {}},
    };
    for (const auto &[block, expected] : cases) {
        EXPECT_EQ(isBlockSolid(&block, 0, 0), block.initiallyOn);
        std::vector<unsigned int> changes;
        for (unsigned int tick = 1; tick < 320; tick++) {
            if (isBlockSolid(&block, 0, tick) != isBlockSolid(&block, 0, tick - 1)) {
                changes.push_back(tick);
            }
        }
        EXPECT_EQ(changes, expected);
    }
}

} // namespace
