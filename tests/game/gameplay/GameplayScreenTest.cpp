/*
 * Plays a level through the real screens and checks when the game may advance, make sound, draw or
 * show the cursor. The fixture starts play and leaves the player standing; the tests then open the
 * pause menu, switch screens or put the window in the background. `expectStandstill` and
 * `expectPlay` carry most of the checks, and both read the tick counter, the first to see that it
 * holds still and the second to see that it moves on without making up lost time.
 */
#include "game/gameplay/GameplayScreen.h"

#include "game/gameplay/PauseMenu.h"
#include "game/session/AudioManager.h"
#include "tests/game/gameplay/Playthrough.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

namespace {

constexpr unsigned PAD_PAUSE = 4;
constexpr unsigned PAD_JUMP = 10;
constexpr unsigned PAD_ACTION = 12;
constexpr unsigned A_MINUTE = 60 * TICKS_PER_SECOND;

// Ten ticks into a game on a bare floor.
struct GameplayScreenTest : testing::Test, Playthrough {
    GameplayScreenTest() : Playthrough({drawLevel()}) {
        begin();
        // Play begins with the first move, and down is one that leaves the player standing still.
        press(KEY_CODE_DOWN_ARROW);
        wait(10);
    }

    // A minute goes by without a tick, a sound or a frame.
    void expectStandstill() {
        // The first pass settles anything still to be drawn before frames are counted. After the
        // resize a frame may be drawn, but that must not run a tick.
        const unsigned tick = play->tick;
        pass();
        const unsigned framesBefore = paintCount;
        wait(A_MINUTE);
        EXPECT_EQ(paintCount, framesBefore);
        resize(640, 480);
        pass();
        EXPECT_EQ(play->tick, tick);
        EXPECT_TRUE(listen().empty());
    }

    // Frames follow each other again, with nothing to catch up.
    void expectPlay() {
        const unsigned tick = play->tick;
        runFrames(3);
        EXPECT_EQ(play->tick, tick + 3);
        EXPECT_FALSE(listen().empty());
    }

    void tap(ScriptedGamepad &pad, unsigned button) {
        // The wait after each change lets the run loop see the button both down and up.
        pad.press(button);
        wait(1);
        pad.release(button);
        wait(1);
    }
};

} // namespace

TEST_F(GameplayScreenTest, TimeSpentInThePauseMenuIsNeverPlayed) {
    // This makes X the action key, which the last pair below uses to leave the menu.
    rebind(ACTION_ACTION, KEY_CODE_X);
    const KeyCode waysInAndOut[][2] = {
        {KEY_CODE_P, KEY_CODE_P},          {KEY_CODE_P, KEY_CODE_RETURN}, {KEY_CODE_ESCAPE, KEY_CODE_ESCAPE},
        {KEY_CODE_ESCAPE, KEY_CODE_SPACE}, {KEY_CODE_ESCAPE, KEY_CODE_X},
    };
    for (const auto &[in, out] : waysInAndOut) {
        press(in);
        press(KEY_CODE_LEFT_ARROW); // a key that the controller handles
        expectStandstill();
        press(out);
        expectPlay();
        // The left arrow pressed in the menu must not move the player afterwards, nor may the
        // space bar that closes it cause a jump.
        EXPECT_EQ(play->player->vx, 0);
        EXPECT_EQ(play->player->vy, 0);
    }
}

TEST_F(GameplayScreenTest, ThePauseMenuRetriesAndEndsButNotOnceTheAttemptIsOver) {
    choose(PAUSE_RETRY_LEVEL);
    EXPECT_TRUE(hears("die"));
    EXPECT_EQ(play->player->hearts, 2);

    // Going up from the first item wraps round to the last one on offer. While the player is dying
    // that is the settings item, as retrying and ending are out of reach.
    pressKeys({KEY_CODE_ESCAPE, KEY_CODE_UP_ARROW});
    EXPECT_EQ(play->pauseSelection, PAUSE_SETTINGS);
    EXPECT_TRUE(shows(COLOR_SELECTED, {0, 512, 224, 256}));
    EXPECT_FALSE(shows(COLOR_BLACK, {0, 512, 256, 320}));
    // Rows are 32 pixels high from y 192. These clicks fall just above the menu, on the two items
    // that are out of reach, and just below it.
    for (const int y : {191, 256, 319, 320}) {
        click(0, y);
        EXPECT_TRUE(play->paused);
    }
    click(639, 192);
    wait(109);
    ASSERT_EQ(play->state, GAMEPLAY_STATE_READY);
    EXPECT_EQ(play->player->hearts, 2);

    // In a new attempt the last item is on offer again, so the same way up now ends the game.
    pressKeys({KEY_CODE_ESCAPE, KEY_CODE_UP_ARROW, KEY_CODE_SPACE});
    EXPECT_TRUE(hears("game_over"));
    wait(109);
    EXPECT_EQ(currentScreen(), SCREEN_MAIN_MENU);
}

TEST_F(GameplayScreenTest, MusicFollowsTheSettingsButWaitsForThePauseMenuToClose) {
    choose(PAUSE_SETTINGS);
    setPreference(PREFERENCE_PLAY_MUSIC, false);
    returnFromSettings();
    EXPECT_FALSE(AudioManager_isMusicPlaying());

    // The menu is still open after the return, and y 230 lies in its settings row.
    click(320, 230);
    setPreference(PREFERENCE_PLAY_MUSIC, true);
    returnFromSettings();
    EXPECT_TRUE(shows(COLOR_SELECTED, {0, 512, 224, 256}));
    EXPECT_EQ(play->tick, 10u);
    // Music is switched on again by now, but the silence has to last until the menu closes.
    expectStandstill();
    press(KEY_CODE_ESCAPE);
    expectPlay();
}

TEST_F(GameplayScreenTest, TheGameRunsOnlyInTheForegroundWithThePauseMenuClosed) {
    setActive(false);
    expectStandstill();
    setActive(true);
    expectPlay();

    press(KEY_CODE_ESCAPE);
    setActive(false);
    setActive(true);
    expectStandstill();

    // A pad still reaches a window in the background.
    ScriptedGamepad pad;
    setActive(false);
    tap(pad, PAD_PAUSE);
    // The tap in the background must not leave the menu open.
    ASSERT_FALSE(play->paused);
    expectStandstill();
    setActive(true);
    expectPlay();
}

TEST_F(GameplayScreenTest, TheWindowsStateIsFollowedAcrossOtherScreens) {
    ScriptedGamepad pad;
    press(KEY_CODE_ESCAPE);
    press(KEY_CODE_DOWN_ARROW);
    setActive(false);
    // The pad opens the settings while the window is inactive, and the window becomes active while
    // they are showing. The gameplay screen has to know this when it returns.
    tap(pad, PAD_JUMP);
    setActive(true);
    returnFromSettings();
    tap(pad, PAD_ACTION);
    expectPlay();

    choose(PAUSE_END_GAME);
    wait(109);
    // Mixes away the sound of the game's end, which `expectStandstill` would otherwise hear.
    listen();
    setActive(false);
    tap(pad, PAD_JUMP); // PLAY
    ASSERT_EQ(currentScreen(), SCREEN_GAMEPLAY);
    tap(pad, PAD_ACTION);
    ASSERT_EQ(play->state, GAMEPLAY_STATE_PLAYING);
    expectStandstill();
    setActive(true);
    expectPlay();
}

TEST_F(GameplayScreenTest, ThePlayerNeverWalksOnAlone) {
    keyDown(KEY_CODE_RIGHT_ARROW);
    choose(PAUSE_SETTINGS);
    // The key comes up while the settings are showing, so the gameplay screen must not count on
    // seeing its release.
    keyUp(KEY_CODE_RIGHT_ARROW);
    returnFromSettings();
    press(KEY_CODE_ESCAPE);
    EXPECT_EQ(play->player->vx, 0);

    keyDown(KEY_CODE_RIGHT_ARROW);
    EXPECT_GT(play->player->vx, 0);
    // No key up is sent here; losing the foreground alone has to stop the player.
    setActive(false);
    setActive(true);
    EXPECT_EQ(play->player->vx, 0);

    {
        ScriptedGamepad pad;
        wait(1);
        pad.moveAxis(0, -1);
        wait(1);
        EXPECT_LT(play->player->vx, 0);
    }
    // The pad has gone out of scope with its axis still pushed to the left.
    wait(1);
    EXPECT_EQ(play->player->vx, 0);
}

TEST_F(GameplayScreenTest, KeysHeldAcrossOpeningOrClosingThePauseMenuDoNotStick) {
    // It goes down as "pause" and comes up as the menu's key.
    rebind(ACTION_PAUSE, KEY_CODE_RETURN);
    // The first return opens the menu and escape closes it. The second return opens it again only
    // if the first is no longer taken to be held.
    pressKeys({KEY_CODE_RETURN, KEY_CODE_ESCAPE, KEY_CODE_RETURN});
    ASSERT_TRUE(play->paused);

    // It goes down as the menu's key and comes up bound to nothing.
    rebind(ACTION_DOWN, KEY_CODE_S);
    keyDown(KEY_CODE_DOWN_ARROW);
    press(KEY_CODE_ESCAPE);
    keyUp(KEY_CODE_DOWN_ARROW);
    keyDown(KEY_CODE_S);
    // The old key was released without a binding, and it must not distort the effect of the new
    // one.
    EXPECT_EQ(play->player->ladderIntent, 1);

    // One that is held throughout keeps its effect.
    keyDown(KEY_CODE_RIGHT_ARROW);
    choose(PAUSE_RESUME);
    EXPECT_GT(play->player->vx, 0);
}

TEST_F(GameplayScreenTest, AModifierKeyCanBeAControl) {
    InputMap_bindKeyModifier(session()->inputMap, Atom_fromString(ACTION_JUMP), KEY_MODIFIER_SHIFT);
    press(KEY_CODE_LEFT_SHIFT);
    wait(1);
    // Upward speed is negative.
    EXPECT_LT(play->player->vy, 0);
}

TEST_F(GameplayScreenTest, TheCursorIsHiddenOnlyWhilePlayingInFullScreen) {
    const auto toggleFullScreen = [this] {
        keyDown(KEY_CODE_LEFT_ALT);
        press(KEY_CODE_RETURN);
        keyUp(KEY_CODE_LEFT_ALT);
    };
    EXPECT_TRUE(cursorVisible);
    toggleFullScreen();
    EXPECT_FALSE(cursorVisible);
    toggleFullScreen();
    EXPECT_TRUE(cursorVisible);
    toggleFullScreen();
    press(KEY_CODE_ESCAPE);
    EXPECT_TRUE(cursorVisible);
    // The menu shows the cursor even in full screen, and closing it hides the cursor again.
    press(KEY_CODE_ESCAPE);
    EXPECT_FALSE(cursorVisible);
    choose(PAUSE_END_GAME);
    wait(109);
    EXPECT_TRUE(cursorVisible);
    begin();
    EXPECT_FALSE(cursorVisible);
}

TEST_F(GameplayScreenTest, AReboundJumpKeyOrClosingTheWindowEndsATestPlay) {
    rebind(ACTION_JUMP, KEY_CODE_Z);
    beginTestPlay();
    pressKeys({KEY_CODE_ESCAPE, KEY_CODE_UP_ARROW, KEY_CODE_Z});
    EXPECT_EQ(currentScreen(), SCREEN_LEVEL_EDITOR);

    beginTestPlay();
    press(KEY_CODE_Z);
    session()->editorDirty = true;
    // With unsaved changes in the editor, a request to close during a test play has to lead back
    // there and leave the program running.
    requestClose();
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(currentScreen(), SCREEN_LEVEL_EDITOR);
    EXPECT_FALSE(AudioManager_isMusicPlaying());
}
