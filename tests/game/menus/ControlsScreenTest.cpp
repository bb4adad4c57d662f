/*
 * Rebinds controls as a player would, with keys, clicks and a scripted pad, and checks both the
 * screen and the text that lists an action's bindings. The fixture reaches the controls screen by
 * way of the settings, and a click on a row starts a wait for the next new input. The games of one
 * test share a folder, so saved bindings must come back after a restart. A new pad or a moved axis
 * needs frames to run before the game can react.
 */
#include "game/menus/ControlsScreen.h"

#include "game/menus/KeyNames.h"
#include "tests/support/scripted/game/ScriptedGame.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

#include <gtest/gtest.h>

namespace {

// In the order of the rows on the screen, since the values give click positions, pick the listed
// text and are compared with the selection.
enum Row : unsigned {
    LEFT,
    RIGHT,
    DOWN,
    UP,
    JUMP,
    ACTION,
    PAUSE
};

struct ControlsTest : testing::Test {
    TemporaryFolder folder;
    std::optional<ScriptedGame> game;

    ControlsTest() { restart(); }

    void restart() {
        game.emplace(folder.path());
        game->start();
        game->pressKeys({KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN, KEY_CODE_RETURN});
    }

    // Hits the middle of a row 32 pixels high: LEFT spans 182 to 213 and is clicked at 198, DOWN
    // at 198 + 2 * 32 = 262.
    void await(Row row) { game->click(0, 198 + 32 * static_cast<int>(row)); }

    void rebind(Row row, unsigned keyCode) {
        await(row);
        game->press(keyCode);
    }

    void move(ScriptedGamepad &pad, unsigned axisID, std::initializer_list<float> values) {
        for (float value : values) {
            pad.moveAxis(axisID, value);
            game->runFrames(2);
        }
    }

    std::string listed(Row row) const {
        char text[CONTROL_STRING_SIZE];
        getControlString(game->session(), text, row);
        return text;
    }

    const ControlsScreen &screen() const { return *game->screen<ControlsScreen>(SCREEN_CONTROLS); }
};

} // namespace

TEST(KeyNames, FollowTheKeyCodesAcrossTheirGaps) {
    const std::pair<unsigned, const char *> names[] = {
        {0x03, "[unknown]"}, {0x04, "A"},         {0x27, "0"},         {0x31, "\\"},        {0x32, "[unknown]"},
        {0x38, "/"},         {0x39, "[unknown]"}, {0x45, "F12"},       {0x52, "Up Arrow"},  {0x63, "Keypad ."},
        {0x66, "[unknown]"}, {0x67, "Keypad ="},  {0x68, "[unknown]"}, {0xE1, "[unknown]"},
    };
    for (auto [keyCode, name] : names) {
        EXPECT_STREQ(nameOfKey(keyCode), name) << keyCode;
    }
}

TEST_F(ControlsTest, WaitsInRedForTheNextNewKey) {
    game->keyDown(KEY_CODE_RETURN);
    // The repeat and the release still belong to the press that began the wait, so neither may
    // count as the new key.
    game->keyDown(KEY_CODE_RETURN, 0, true);
    game->keyUp(KEY_CODE_RETURN);
    game->pass();
    EXPECT_TRUE(game->shows(COLOR_RED, {0, 640, 182, 214}));
    game->pressKeys({KEY_CODE_ESCAPE});
    EXPECT_FALSE(game->shows(COLOR_RED));
    EXPECT_EQ(game->currentScreen(), SCREEN_CONTROLS);

    await(LEFT);
    rebind(PAUSE, KEY_CODE_RETURN);
    EXPECT_EQ(listed(LEFT), "Left Arrow");
    EXPECT_EQ(listed(PAUSE), "Enter");

    await(LEFT);
    game->click(0, 454);
    EXPECT_EQ(game->currentScreen(), SCREEN_SETTINGS);
    EXPECT_FALSE(screen().awaitingInput);
}

TEST_F(ControlsTest, OnlyClimbingSharesItsKeyWithAction) {
    rebind(ACTION, KEY_CODE_DOWN_ARROW);
    EXPECT_EQ(listed(DOWN), "Down Arrow");
    // UP takes the key from DOWN but not from ACTION, while JUMP below takes it from both.
    rebind(UP, KEY_CODE_DOWN_ARROW);
    EXPECT_EQ(listed(ACTION), "Down Arrow");
    EXPECT_EQ(listed(DOWN), "");
    rebind(JUMP, KEY_CODE_DOWN_ARROW);
    EXPECT_EQ(listed(JUMP), "Down Arrow");
    EXPECT_EQ(listed(UP) + listed(ACTION), "");
}

TEST_F(ControlsTest, AKeyAButtonAndAnAxisWorkAtOnceAndAfterARestart) {
    ScriptedGamepad pad;
    game->runFrames(2);
    rebind(DOWN, KEY_CODE_S);
    await(DOWN);
    game->tap(pad, XINPUT_BUTTON_START);
    await(UP);
    // -0.2 is too small to bind, but -0.7 binds. Afterwards UP alone lists the negative half of
    // the axis, and RIGHT still has the positive one.
    move(pad, XINPUT_AXIS_LEFT_X, {-0.2f, -0.7f, 0});

    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        EXPECT_EQ(listed(DOWN), "S, Button 4");
        EXPECT_EQ(listed(UP), "Up Arrow, Axis 0 -");
        EXPECT_EQ(listed(PAUSE), "P");
        EXPECT_EQ(listed(LEFT), "Left Arrow");
        EXPECT_EQ(listed(RIGHT), "Right Arrow, Axis 0 +");

        const unsigned start = screen().selection;
        game->press(KEY_CODE_S);
        game->tap(pad, XINPUT_BUTTON_START);
        EXPECT_EQ(screen().selection, start + 2);
        // Counts as two presses, not three: falling back to -0.4 does not release the direction,
        // but -0.3 does. The two steps up undo the two steps down above.
        move(pad, XINPUT_AXIS_LEFT_X, {-0.6f, -0.4f, -0.6f, -0.3f, -0.6f, 0});
        EXPECT_EQ(screen().selection, start);

        game->tap(pad, XINPUT_BUTTON_X);
        EXPECT_EQ(game->currentScreen(), SCREEN_SETTINGS);
        restart();
        game->runFrames(2);
    }
}

TEST_F(ControlsTest, AnAxisBindsOnlyOnItsWayOutOfTheMiddle) {
    ScriptedGamepad pad;
    game->runFrames(2);
    await(JUMP);
    move(pad, XINPUT_AXIS_RIGHT_TRIGGER, {-0.8f, 0, 0.4f});
    EXPECT_TRUE(screen().awaitingInput);
    move(pad, XINPUT_AXIS_RIGHT_TRIGGER, {0.6f});
    EXPECT_EQ(listed(JUMP), "Space, Axis 5 +");
    EXPECT_FALSE(screen().awaitingInput);
}

TEST_F(ControlsTest, AStickLetGoDuringTheWaitIsNotLeftHeld) {
    ScriptedGamepad pad;
    game->runFrames(2);
    // The stick moves the selection from LEFT to RIGHT, where A starts the wait. If the stick's
    // return during the wait went unnoticed, the last push would not be new, and the selection
    // would stay on RIGHT.
    move(pad, XINPUT_AXIS_LEFT_Y, {-1});
    game->tap(pad, XINPUT_BUTTON_A);
    move(pad, XINPUT_AXIS_LEFT_Y, {0});
    game->tap(pad, XINPUT_BUTTON_B);
    move(pad, XINPUT_AXIS_LEFT_Y, {-1});
    EXPECT_EQ(screen().selection, DOWN);
}

TEST_F(ControlsTest, ListsEachModelOfPadOnceWhileItIsPluggedIn) {
    const std::vector<uint32_t> withoutPads = game->pixels();
    {
        ScriptedGamepad first, second, other({"Other", 0x054C, 0x05C4, 6, 14});
        game->runFrames(2);
        EXPECT_EQ(listed(JUMP), "Space, Button 10, Button 1");
        EXPECT_NE(game->pixels(), withoutPads);
    }
    game->runFrames(2);
    EXPECT_EQ(game->pixels(), withoutPads);
}

TEST_F(ControlsTest, ALongListIsCutAndLeavesTheLabelsOnTheScreen) {
    for (unsigned keyCode = KEY_CODE_A; keyCode <= KEY_CODE_F12; keyCode++) {
        InputMap_bindKey(game->session()->inputMap, Atom_fromString(ACTION_LEFT), keyCode);
    }
    EXPECT_EQ(listed(LEFT).size(), 127u);
    // Moves the highlight off LEFT, whose long list is then painted black and must not reach the
    // last column.
    game->pressKeys({KEY_CODE_DOWN_ARROW});
    EXPECT_TRUE(game->shows(COLOR_SELECTED, {120, 280, 214, 246}));
    EXPECT_FALSE(game->shows(COLOR_BLACK, {639, 640, 182, 214}));
}
