/*
 * Drives the level editor with pointer presses, moves and releases, then checks the resulting
 * level, often as a small picture with one character per tile and a slash between rows. `pick`
 * sets the item or the tool, and both stay in force for later strokes, so the order of the picks
 * matters within a test. Where a powerup lies on a block, the picture shows the powerup.
 */
#include "game/editor/Strokes.h"

#include "tests/game/editor/EditorFixture.h"

using Strokes = EditorFixture;

TEST_F(Strokes, PencilJoinsTheTilesOfAJumpingPointerAndStaysInsideTheGrid) {
    // One row is gained over four columns, so column 2 falls exactly between rows 0 and 1 and goes
    // to row 1. On the way back from row 3, the same half goes to row 2.
    drag(onTile(0, 0), onTile(4, 1));
    drag(onTile(4, 3), onTile(0, 2));
    EXPECT_EQ(picture(5, 4), "##.../..###/###../...##"); // halves round away from where the line began
    EXPECT_TRUE(isDirty());

    drag(onTile(30, 5), {2000, 88});
    drag(onTile(8, 1), {136, -500});
    // x 512 is one pixel past the last column, yet it still draws at column 31, in row 12 (200 /
    // 16). At 513 the click has to leave row 13 empty.
    click({512, 200}); // the sidebar has nothing there
    for (auto [col, row] : {TilePosition{31, 5}, {8, 0}, {31, 12}}) {
        EXPECT_EQ(blockAt(col, row).type, BLOCK_TYPE_STONE) << col << ", " << row;
    }
    click({513, 220});
    EXPECT_EQ(blockAt(31, 13).type, BLOCK_TYPE_EMPTY);
}

TEST_F(Strokes, AreSeenAtOnceButReachTheLevelOnRelease) {
    game.pass();
    const std::vector<uint32_t> before = game.pixels();
    hold(onTile(0, 0));
    moveTo(onTile(2, 0));
    game.pass();
    const std::vector<uint32_t> during = game.pixels();
    // The pixel at x 40, y 8 is the middle of tile (2, 0), which the stroke has just reached.
    EXPECT_NE(during[8 * FRAME_WIDTH + 40], before[8 * FRAME_WIDTH + 40]);
    EXPECT_EQ(picture(3, 1), "...");

    release(onTile(2, 0));
    game.pass();
    EXPECT_EQ(picture(3, 1), "###");
    EXPECT_TRUE(game.pixels() == during);
}

TEST_F(Strokes, OneThatBeginsOnItsOwnKindErasesEveryKind) {
    drag(onTile(0, 0), onTile(3, 0));
    pick(BLOCK_TYPE_LADDER);
    drag(onTile(0, 0), onTile(1, 0));
    EXPECT_EQ(picture(4, 1), "HH##");
    // The first tile decides for the whole stroke: it starts on a ladder with ladders picked, so
    // the stone at column 2 goes too.
    drag(onTile(1, 0), onTile(2, 0));
    EXPECT_EQ(picture(4, 1), "H..#");
    click(onTile(2, 0));
    EXPECT_EQ(picture(4, 1), "H.H#");
}

TEST_F(Strokes, RectangleGivesBackWhatItLeavesAndCanErase) {
    pick(BLOCK_TYPE_LADDER);
    click(onTile(0, 0));
    pick(BLOCK_TYPE_STONE);
    pick(LEVEL_EDITOR_TOOL_RECTANGLE);
    hold(onTile(3, 2));
    // The rectangle first covers the ladder at (0, 0), then shrinks to columns 1 to 3 and rows 1
    // to 2, so the ladder has to come back.
    moveTo(onTile(0, 0));
    release(onTile(1, 1));
    EXPECT_EQ(picture(4, 3), "H.../.###/.###");
    drag(onTile(2, 1), onTile(0, 0));
    EXPECT_EQ(picture(4, 3), "..../...#/.###");
}

TEST_F(Strokes, PowerupsAndBlocksLeaveEachOtherAlone) {
    drag(onTile(0, 0), onTile(4, 0));
    pick(LEVEL_EDITOR_ITEM_KEY);
    drag(onTile(0, 0), onTile(4, 0));
    pick(LEVEL_EDITOR_ITEM_GEM);
    drag(onTile(1, 0), onTile(2, 0));
    EXPECT_EQ(picture(5, 1), "kggkk");
    // Starting on a gem erases the gem and the key beside it, but the stones beneath both stay.
    drag(onTile(2, 0), onTile(3, 0));
    EXPECT_EQ(picture(5, 1), "kg##k");

    pick(LEVEL_EDITOR_TOOL_ERASER);
    click(onTile(0, 0));
    EXPECT_EQ(picture(5, 1), "#g##k");
    // The eraser is still the tool. With a block picked it takes the stones and spares the gem at
    // column 1.
    pick(BLOCK_TYPE_LADDER);
    drag(onTile(0, 0), onTile(2, 0));
    EXPECT_EQ(picture(5, 1), ".g.#k");
    EXPECT_EQ(level().powerupCount, 2);
    EXPECT_EQ(getPowerupIndexByLocation(&level(), 4, 0), 1);
    // Swapping column and row must find nothing.
    EXPECT_EQ(getPowerupIndexByLocation(&level(), 0, 4), -1);
}

TEST_F(Strokes, TheFortyFirstPowerupIsRefusedWithAWarningUntilTheNextPress) {
    pick(LEVEL_EDITOR_ITEM_HEART);
    pick(LEVEL_EDITOR_TOOL_RECTANGLE);
    // Ten columns by four rows fill the limit of 40 exactly, which gives no warning yet.
    drag(onTile(0, 0), onTile(9, 3));
    EXPECT_FALSE(shows(COLOR_RED, WARNING_AREA));
    click(onTile(20, 20));
    EXPECT_EQ(level().powerupCount, 40);
    EXPECT_TRUE(shows(COLOR_RED, WARNING_AREA));

    pick(LEVEL_EDITOR_TOOL_SELECT);
    EXPECT_TRUE(shows(COLOR_RED, WARNING_AREA));
    click(onTile(20, 20));
    EXPECT_FALSE(shows(COLOR_RED, WARNING_AREA));
}

TEST_F(Strokes, EveryToolButSelectMovesThePlayersStart) {
    pick(LEVEL_EDITOR_ITEM_PLAYER_START);
    // Each stroke ends one column further right, so a tool that did nothing would leave the
    // previous column behind.
    for (int col = 1; auto tool : {LEVEL_EDITOR_TOOL_PENCIL, LEVEL_EDITOR_TOOL_RECTANGLE, LEVEL_EDITOR_TOOL_ERASER}) {
        pick(tool);
        drag(onTile(0, 29), onTile(col, 7));
        EXPECT_EQ(level().playerStartCol, col++);
        EXPECT_EQ(level().playerStartRow, 7);
    }
    pick(LEVEL_EDITOR_TOOL_SELECT);
    click(onTile(9, 9));
    EXPECT_EQ(level().playerStartCol, 3);
    // The drags all began here, the eraser's included, and the stone must outlive them.
    EXPECT_EQ(blockAt(0, 29).type, BLOCK_TYPE_STONE);
}

TEST_F(Strokes, EveryKindIsPlacedWhereItIsDrawnWithItsDefaults) {
    for (int type = BLOCK_TYPE_STONE; type < BLOCK_TYPE_COUNT; type++) {
        pick(type);
        click(onTile(type, 2));
        const Block &block = blockAt(type, 2);
        EXPECT_EQ(block.type, type);
        EXPECT_EQ(getBlockPixelCenter(&block).x, type * 16 + 8);
        EXPECT_EQ(getBlockPixelCenter(&block).y, 40);
    }
    auto placed = [this](BlockType type) { return blockAt(type, 2); };
    EXPECT_TRUE(placed(BLOCK_TYPE_SWITCHABLE).switchedOn);
    EXPECT_EQ(placed(BLOCK_TYPE_SWITCHABLE).switchIDs[0], placed(BLOCK_TYPE_SWITCH).switchID);
    EXPECT_EQ(placed(BLOCK_TYPE_TELEPORT).teleportID, 1);
    EXPECT_EQ(placed(BLOCK_TYPE_MOVING).direction, DIRECTION_RIGHT);
    EXPECT_TRUE(placed(BLOCK_TYPE_PHASING).initiallyOn);
}

TEST_F(Strokes, EveryItemAndToolHasItsSpriteInTheAtlas) {
    // Items and tools are checked in one run of numbers. Values without a sprite name are skipped,
    // and one numbered after the select tool would not be reached.
    for (uint32_t value = 0; value <= LEVEL_EDITOR_TOOL_SELECT; value++) {
        if (const char *key = getToolSpriteName(value)) {
            EXPECT_TRUE(GLTextureAtlas_hasKey(editor->spriteAtlas, key)) << key;
        }
    }
}

TEST_F(Strokes, WhateverInterruptsOneKeepsWhatWasDrawn) {
    const std::function<void(Spot)> interruptions[] = {
        [this](Spot spot) { hold(spot, MOUSE_BUTTON_RIGHT); },
        [this](Spot) { game.setActive(false); },
        [this](Spot) { game.loseMouseCapture(); },
        [this](Spot) { game.requestClose(); },
    };
    for (int row = 0; const auto &interrupt : interruptions) {
        SCOPED_TRACE(row);
        // Each interruption gets its own grid row, from 184 / 16 = 11 to 14, so an earlier stroke
        // can't satisfy a later check.
        const Spot blankSidebar = {576, 184 + row * TILE_SIZE};
        hold(onTile(29, blankSidebar.y / TILE_SIZE));
        moveTo(blankSidebar);
        interrupt(blankSidebar);
        EXPECT_EQ(blockAt(31, blankSidebar.y / TILE_SIZE).type, BLOCK_TYPE_STONE);

        game.mouseUp(0, 0, MOUSE_BUTTON_RIGHT);
        // The button comes up over tile (0, 0) after the stroke has ended, so nothing may be drawn
        // there.
        release({0, 0});
        EXPECT_EQ(picture(1, 1), ".");
        game.setActive(true);
        row++;
    }
}
