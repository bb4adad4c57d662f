/*
 * Tests how blocks and the player find what they run into, from two rectangles up to whole levels.
 * The first test covers the edge rules alone, the next three the lists of blocks on each tile, and
 * the last two the search that combines the player, fixed cells and free blocks. Small scenes
 * drawn as text give exact positions, and a random level compares the maintained index with a full
 * scan.
 */
#include "game/model/Collision.h"

#include "framework/core/object/AutoFreePool.h"
#include "tests/game/model/Scene.h"
#include "tests/game/model/support/FullScan.h"
#include "tests/support/Output.h"

namespace {

using Blocks = std::vector<Block *>;

Blocks listedOn(Scene &scene, int col, int row) {
    Blocks blocks;
    for (BlockRef *ref = LevelModel_getBlockRefsOccupyingTilePosition(&scene.level, col, row); ref != nullptr;
         ref = ref->next) {
        // A ref names the block by its home cell, which stays the same when the block has moved to
        // another tile. The pool is emptied only after the loop, which still reads the refs.
        blocks.push_back(scene.at(ref->col, ref->row));
    }
    AutoFreePool_empty();
    return blocks;
}

// Nothing when the mover would leave the playfield.
std::optional<Blocks> met(Scene &scene, Block *mover, Direction direction, float distance, short maxCount = 3,
                          bool narrow = false) {
    // Has room for three, so `maxCount` must not be larger. A null entry in the result is the
    // player, as is a null mover.
    Block *colliders[3];
    const short count =
        detectCollision(&scene.level, &scene.player, 0, mover, direction, distance, colliders, maxCount, narrow);
    return count == -1 ? std::nullopt : std::optional(Blocks(colliders, colliders + count));
}

TEST(Collision, RectanglesMeetOnlyInTheBandBehindAnEdge) {
    struct Case {
        float depth, offset;
        bool touch, collision;
    };
    const Case cases[] = {{-0.25f, 0, false, false}, {0, 0, true, false},  {0.25f, 15.75f, true, true},
                          {7.75f, 0, true, true},    {8, 0, false, false}, {1, 16, false, false},
                          {1, -16, false, false}};
    for (const Direction direction : {DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_UP, DIRECTION_DOWN}) {
        for (const Case &test : cases) {
            PixelPoint mover = {100, 100};
            // Places the mover so that its leading edge is `depth` pixels past the near edge of
            // the other, which is 16 wide: a depth of 0.25 starts it 15.75 before. A depth of 0
            // touches without colliding, 7.75 does both and 8 neither. Sideways, an offset of
            // 15.75 still overlaps and 16 does not.
            advance(mover.x, mover.y, direction, test.depth - 16);
            advance(mover.x, mover.y, sidesOf(direction)[0], test.offset);
            SCOPED_TRACE(testing::Message() << direction << " " << test.depth << " " << test.offset);
            EXPECT_EQ(rectTouch(rectAround(mover), rectAround({100, 100}), direction), test.touch);
            EXPECT_EQ(rectCollision(rectAround(mover), rectAround({100, 100}), direction), test.collision);
        }
    }
}

TEST(Collision, TileListsFollowChangesMadeBetweenTicks) {
    Scene scene({".oo"});
    scene.updateLevel(1);
    EXPECT_EQ(listedOn(scene, 0, 28), Blocks{});
    EXPECT_EQ(listedOn(scene, 1, 28), Blocks{scene.at(1, 28)});
    // A quarter of a pixel is enough to reach into the tile on the left. No tick runs before the
    // next lookup, so the list has to notice the move by itself.
    scene.at(2, 28)->x -= 0.25f;
    EXPECT_EQ(listedOn(scene, 1, 28), (Blocks{scene.at(1, 28), scene.at(2, 28)}));
    scene.at(1, 28)->type = BLOCK_TYPE_STONE;
    EXPECT_EQ(listedOn(scene, 1, 28), Blocks{scene.at(2, 28)});
}

TEST(Collision, ATileListsItsFirst16BlocksAndWarnsFromThe16th) {
    for (const int count : {15, 16, 17}) {
        Scene scene({});
        Blocks expected;
        for (int row = 0; row < count; row++) {
            Block *block = LevelModel_placeBlock(&scene.level, 5, row, {BLOCK_TYPE_ICE});
            // Gathers the blocks on one tile, though each keeps its own home cell. With 16 the
            // warning already appears while the list is still complete, and with 17 the last block
            // is left out.
            block->y = tileCenter(20);
            expected.push_back(block);
        }
        expected.resize(std::min(count, 16));
        EXPECT_EQ(outputOf([&] { EXPECT_EQ(listedOn(scene, 5, 20), expected); }),
                  count < 16 ? "" : "Warning: blockRefCount >= BLOCK_REF_COUNT_MAX!\n");
    }
}

// Each tick's index is looked at after all of that tick's moves, when it has been kept up rather than built.
TEST(Collision, TheIndexListsWhatAFullScanWould) {
    Scene scene(randomLevel(7, 40));
    scene.at(0, 0)->type = BLOCK_TYPE_FALLING;
    for (unsigned int tick = 1; tick <= 60; tick++) {
        // Runs from -17.5 at tick 1 to 543 at tick 60, so the block enters and leaves the index as
        // well as moving within it.
        scene.at(0, 0)->x = scene.at(0, 0)->y = static_cast<float>(tick) * 9.5f - 27; // from outside to outside
        scene.level.blocks[tick * 15].destroyed = true;
        Physics physics = {&scene.level, &scene.player, tick};
        advanceLevel(physics);
        // Looks at a third of the cells per tick, so three ticks in a row cover them all.
        for (int cell = tick % 3; cell < LEVEL_CELL_COUNT; cell += 3) {
            const int col = cell % LEVEL_WIDTH;
            const int row = cell / LEVEL_WIDTH;
            ASSERT_TRUE(std::ranges::equal(physics.tiles.blocksOn(col, row), scanForBlocksOn(&scene.level, col, row)))
                << "tick " << tick << ", cell " << cell;
        }
    }
}

TEST(Collision, FindsThePlayerThenACellThenFreeBlocks) {
    Scene scene({"wP#", ".w."}, 20);
    Block *mover = scene.at(1, 20);
    // Mover and free block are shifted so that the mover overlaps both the fixed cell and the free
    // block by 4 pixels sideways. That is too little for the narrow search, which finds the player
    // alone.
    mover->x += 4;
    scene.at(0, 19)->x += 8;
    EXPECT_EQ(met(scene, mover, DIRECTION_UP, 1), (Blocks{nullptr, scene.at(2, 19), scene.at(0, 19)}));
    EXPECT_EQ(met(scene, mover, DIRECTION_UP, 1, 2), (Blocks{nullptr, scene.at(2, 19)}));
    EXPECT_EQ(met(scene, mover, DIRECTION_UP, 1, 1), Blocks{nullptr});
    // At distance 0 the edges only touch, which is enough to find the player but not a block.
    EXPECT_EQ(met(scene, mover, DIRECTION_UP, 0), Blocks{nullptr});
    EXPECT_EQ(met(scene, mover, DIRECTION_UP, 1, 3, true), Blocks{nullptr});
}

TEST(Collision, BlocksLeaveThePlayfieldOnlySidewaysAndThePlayerOnAnySide) {
    Scene scene({"w.P"}, 0);
    EXPECT_EQ(met(scene, scene.at(0, 0), DIRECTION_LEFT, 0.25f), std::nullopt);
    // Going out at the top is no obstacle for a block: the result is an empty list, not the
    // missing one that a step to the left gives.
    EXPECT_EQ(met(scene, scene.at(0, 0), DIRECTION_UP, 30), Blocks{});
    EXPECT_EQ(met(scene, nullptr, DIRECTION_UP, 5), Blocks{});
    scene.player.y -= 0.25f;
    EXPECT_EQ(met(scene, nullptr, DIRECTION_DOWN, 1), std::nullopt);
}

} // namespace
