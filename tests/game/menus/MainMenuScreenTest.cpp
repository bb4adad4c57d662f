/*
 * Plays through the main menu with keys, clicks and a pad, and watches the highlighted row, the
 * chosen level set and the screen that each choice leads to. Keys act on the highlighted row,
 * while clicks act on the row under the pointer and leave the highlight alone. Other tests send
 * input whose release is lost, and count paints to see when the background moves.
 */
#include "game/menus/MainMenuScreen.h"

#include "tests/support/scripted/game/ScriptedGame.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

#include <gtest/gtest.h>

namespace {

struct MainMenuTest : testing::Test {
    ScriptedGame game;

    MainMenuTest() { game.start(); }

    unsigned selection() const { return game.screen<MainMenuScreen>(SCREEN_MAIN_MENU)->selection; }
    unsigned chosenSet() const { return game.session()->selectedLevelSetIndex; }
};

} // namespace

TEST_F(MainMenuTest, KeysChooseASetAndStartIt) {
    // Left wraps from the first set to the last, index 3. Up then wraps to the last row, where
    // Right must not change the set.
    game.pressKeys({KEY_CODE_LEFT_ARROW});
    EXPECT_EQ(chosenSet(), 3u);
    game.pressKeys({KEY_CODE_UP_ARROW, KEY_CODE_RIGHT_ARROW});
    EXPECT_EQ(chosenSet(), 3u);
    EXPECT_TRUE(game.shows(COLOR_SELECTED, {0, 640, 438, 470}));
    EXPECT_FALSE(game.shows(COLOR_SELECTED, {0, 640, 298, 438}));

    game.keyDown(KEY_CODE_DOWN_ARROW);
    // A repeat must not move the highlight on from the first row, or the two presses of Right
    // would no longer take the set from 3 over 0 to 1.
    game.keyDown(KEY_CODE_DOWN_ARROW, 0, true);
    game.pressKeys({KEY_CODE_RIGHT_ARROW, KEY_CODE_RIGHT_ARROW, KEY_CODE_RETURN});
    EXPECT_EQ(game.currentScreen(), SCREEN_GAMEPLAY);
    EXPECT_EQ(game.session()->playLevelSet, game.session()->levelSets[1]);
}

TEST_F(MainMenuTest, ClicksActAtOnceWithoutMovingTheHighlight) {
    // The row's left half ends at x = 319 and steps back, and its right half starts at 320 and
    // steps forward.
    game.click(319, 326);
    EXPECT_EQ(chosenSet(), 3u);
    game.click(320, 341);
    EXPECT_EQ(chosenSet(), 0u);

    // Clicks on the edges of rows 32 pixels high: Settings, for example, spans 342 to 373, and 374
    // already belongs to the next row. 297 and 470 lie just outside the menu.
    const std::pair<int, ScreenIndex> rows[] = {
        {297, SCREEN_MAIN_MENU}, {470, SCREEN_MAIN_MENU},     {342, SCREEN_SETTINGS},
        {373, SCREEN_SETTINGS},  {374, SCREEN_MANAGE_LEVELS}, {437, SCREEN_ABOUT},
    };
    for (auto [y, screen] : rows) {
        game.click(5, y);
        EXPECT_EQ(game.currentScreen(), screen) << y;
        if (screen != SCREEN_MAIN_MENU) {
            game.press(KEY_CODE_ESCAPE);
        }
    }
    EXPECT_EQ(selection(), 0u);
    game.click(5, 469);
    EXPECT_EQ(game.exitCode, 0);
}

TEST_F(MainMenuTest, AClickOnPlayStartsTheGameWhateverIsHighlighted) {
    game.press(KEY_CODE_DOWN_ARROW);
    game.click(5, 325);
    EXPECT_EQ(game.currentScreen(), SCREEN_GAMEPLAY);
}

TEST_F(MainMenuTest, AFixedKeyDoesOnlyItsFixedAction) {
    // Space shows below that Jump activates the highlighted row. If Up did this too, it could
    // choose the last row and end the game instead of only moving to it and then to the one above.
    InputMap_bindKey(game.session()->inputMap, Atom_fromString(ACTION_JUMP), KEY_CODE_UP_ARROW);
    game.pressKeys({KEY_CODE_UP_ARROW, KEY_CODE_UP_ARROW});
    ASSERT_FALSE(game.hasEnded());

    // Each release of Space goes to the screen that its press led to.
    for (ScreenIndex screen : {SCREEN_ABOUT, SCREEN_MAIN_MENU, SCREEN_ABOUT, SCREEN_MAIN_MENU}) {
        game.press(KEY_CODE_SPACE);
        EXPECT_EQ(game.currentScreen(), screen);
    }
    game.press(KEY_CODE_ESCAPE);
    EXPECT_EQ(game.exitCode, 0);
}

TEST_F(MainMenuTest, NoActionStaysHeldWhenItsReleaseGoesAstray) {
    game.keyDown(KEY_CODE_DOWN_ARROW);
    game.setActive(false);
    game.setActive(true);
    // This second press has no release before it, so it moves the highlight only if losing the
    // window has let go of the key.
    game.keyDown(KEY_CODE_DOWN_ARROW);
    EXPECT_EQ(selection(), 2u);

    game.click(0, 420);
    game.keyUp(KEY_CODE_DOWN_ARROW);
    game.pressKeys({KEY_CODE_ESCAPE, KEY_CODE_DOWN_ARROW});
    EXPECT_EQ(selection(), 3u);

    {
        ScriptedGamepad pad;
        game.runFrames(2);
        pad.moveAxis(XINPUT_AXIS_LEFT_Y, 1);
        game.runFrames(2);
        EXPECT_EQ(selection(), 2u);
    }
    game.runFrames(2);
    game.press(KEY_CODE_UP_ARROW);
    EXPECT_EQ(selection(), 1u);
}

TEST_F(MainMenuTest, DriftsOnlyWhileTheWindowIsActive) {
    auto paintsInTwoFrames = [this] {
        // Gets any paint that is still due out of the way, so that only those of the two frames
        // are counted.
        game.pass();
        const unsigned before = game.paintCount;
        game.runFrames(2);
        return game.paintCount - before;
    };
    game.setActive(false);
    EXPECT_EQ(paintsInTwoFrames(), 0u);

    // The window comes back while another screen is current.
    game.click(0, 420);
    game.setActive(true);
    game.press(KEY_CODE_ESCAPE);
    EXPECT_EQ(paintsInTwoFrames(), 2u);

    const std::vector<uint32_t> earlier = game.pixels();
    game.runFrames(1, 2);
    EXPECT_NE(game.pixels(), earlier);
}
