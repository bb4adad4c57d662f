/*
 * Tests the editor's menu and the level operations behind it, by keys, clicks and gamepad.
 * Disabled items are passed over by the keys and ignore clicks, and the selection moves on when
 * its own item becomes disabled. The tests follow the selection as digits and the levels as the
 * string from levelOrder, whose "+" marks a level added since the set was made.
 */
#include "tests/game/editor/EditorFixture.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

namespace {

constexpr Spot PREVIOUS_ARROW = {540, 366};
constexpr Spot NEXT_ARROW = {612, 366};
constexpr PixelRect LEVEL_ROW = {512, 640, 358, 374};

} // namespace

using LevelMenu = EditorFixture;

TEST_F(LevelMenu, KeysPassOverDisabledItemsAndClicksIgnoreThem) {
    auto itemsVisited = [this](unsigned keyCode) {
        std::string items;
        // Presses at least once, to leave the level's row, and goes on until the selection is back
        // there. The limit of 10 ends the loop if it never returns.
        do {
            game.press(keyCode);
            items += std::to_string(editor->menuSelection);
        } while (editor->menuSelection != LEVEL_EDITOR_MENU_LEVEL && items.size() < 10);
        return items;
    };
    openNewSet(1);
    for (auto item : {LEVEL_EDITOR_MENU_DELETE_LEVEL, LEVEL_EDITOR_MENU_SAVE, LEVEL_EDITOR_MENU_REVERT}) {
        choose(item);
    }
    // Just below the last item, whose row is centred on y = 462.
    click({576, 475});
    // With one unsaved-change-free level, items 2, 4 and 5 are disabled. Had a click above moved
    // the selection, the walk would not start at 1.
    EXPECT_EQ(itemsVisited(KEY_CODE_DOWN_ARROW), "1360");

    openNewSet(99);
    game.pressKeys({KEY_CODE_DOWN_ARROW, KEY_CODE_SPACE});
    // At 100 levels no more can be added, so the selection moves from item 1 to item 2, and the
    // walks below skip item 1.
    EXPECT_EQ(editor->levelSet->levelCount, 100u);
    EXPECT_EQ(editor->menuSelection, LEVEL_EDITOR_MENU_DELETE_LEVEL);
    EXPECT_EQ(itemsVisited(KEY_CODE_UP_ARROW), "0");
    EXPECT_EQ(itemsVisited(KEY_CODE_UP_ARROW), "654320");
}

TEST_F(LevelMenu, LevelsChangeByTheArrowsWithoutWrapping) {
    // The first key would wrap to the last level if wrapping were allowed.
    game.pressKeys({KEY_CODE_LEFT_ARROW, KEY_CODE_RIGHT_ARROW, KEY_CODE_DOWN_ARROW, KEY_CODE_RIGHT_ARROW});
    EXPECT_EQ(editor->levelIndex, 1u); // the keys work only on the level's row
    click(NEXT_ARROW);
    click(NEXT_ARROW);
    EXPECT_EQ(editor->levelIndex, 2u);
    EXPECT_TRUE(shows(COLOR_SELECTED, LEVEL_ROW));
    click(PREVIOUS_ARROW);
    EXPECT_EQ(editor->levelIndex, 1u);
    EXPECT_FALSE(isDirty());

    ScriptedGamepad pad;
    game.runFrames(2);
    pad.moveAxis(0, -1);
    game.runFrames(2);
    EXPECT_EQ(editor->levelIndex, 0u);
}

TEST_F(LevelMenu, LevelsAreAddedReorderedAndDeleted) {
    choose(LEVEL_EDITOR_MENU_ADD_LEVEL);
    // A new level goes in after the current one and becomes current itself.
    EXPECT_EQ(levelOrder(), "1+23");
    choose(LEVEL_EDITOR_MENU_SAVE);

    choose(LEVEL_EDITOR_MENU_LEVEL);
    EXPECT_TRUE(shows(COLOR_RED, LEVEL_ROW));
    // Down is ignored while reordering, and the third Right finds the level already at the end.
    game.pressKeys({KEY_CODE_RIGHT_ARROW, KEY_CODE_DOWN_ARROW, KEY_CODE_RIGHT_ARROW, KEY_CODE_RIGHT_ARROW});
    EXPECT_EQ(levelOrder(), "123+");
    EXPECT_TRUE(isDirty());
    game.press(KEY_CODE_ESCAPE);
    EXPECT_FALSE(editor->reorderingLevels);
    EXPECT_FALSE(isAsking(editor));

    choose(LEVEL_EDITOR_MENU_SAVE);
    choose(LEVEL_EDITOR_MENU_DELETE_LEVEL);
    game.press(KEY_CODE_RETURN); // NO is highlighted
    EXPECT_FALSE(isDirty());
    for (const char *left : {"123", "12", "1"}) {
        // Return opens the question again, since the selection stays on the delete item. Once a
        // single level is left, that item is disabled and the selection moves on.
        game.press(KEY_CODE_RETURN);
        answer(ANSWER_YES);
        EXPECT_EQ(levelOrder(), left);
    }
    EXPECT_TRUE(isDirty());
    EXPECT_EQ(editor->levelIndex, 0u);
    EXPECT_EQ(editor->menuSelection, LEVEL_EDITOR_MENU_TEST_LEVEL);
}

TEST_F(LevelMenu, KeysWaitForAStrokeOrADrag) {
    pick(BLOCK_TYPE_SWITCH);
    for (Spot spot : {onTile(0, 0), WATER_LEVEL_LABEL, WATER_SPEED_LABEL, onInspectorLine(0)}) {
        SCOPED_TRACE(spot.y);
        hold(spot);
        // If they got through, these keys would change the level, start reordering, move the
        // selection and leave the editor.
        game.pressKeys({KEY_CODE_RIGHT_ARROW, KEY_CODE_RETURN, KEY_CODE_DOWN_ARROW, KEY_CODE_ESCAPE});
        EXPECT_EQ(editor->levelIndex, 0u);
        EXPECT_EQ(editor->menuSelection, LEVEL_EDITOR_MENU_LEVEL);
        EXPECT_FALSE(editor->reorderingLevels);
        release(spot);
    }
}

TEST_F(LevelMenu, ATestPlaysTheUnsavedLevelAndComesBackToIt) {
    click(NEXT_ARROW);
    // The stroke begins on floor of the same type as the block to place, so it erases, here the
    // whole bottom row.
    drag(onTile(0, 29), onTile(31, 29));
    const std::string drawn = workingBytes();

    choose(LEVEL_EDITOR_MENU_TEST_LEVEL);
    ASSERT_EQ(game.currentScreen(), SCREEN_GAMEPLAY);
    game.press(KEY_CODE_RIGHT_ARROW);
    for (int frame = 0; frame < 60 && game.currentScreen() == SCREEN_GAMEPLAY; frame++) {
        game.runFrames(1);
    }
    ASSERT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR); // the player fell where the floor had been
    EXPECT_EQ(editor->levelIndex, 1u);
    EXPECT_TRUE(workingBytes() == drawn);
    EXPECT_TRUE(isDirty());
    EXPECT_FALSE(game.session()->testingLevel);
}

TEST_F(LevelMenu, AnIdleEditorPaintsNothing) {
    // Uses up any paint still due, so that the count below starts from rest.
    game.pass();
    const unsigned paintCount = game.paintCount;
    moveTo(onTile(3, 3));
    game.runFrames(5);
    EXPECT_EQ(game.paintCount, paintCount);
}
