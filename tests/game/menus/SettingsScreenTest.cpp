/*
 * Switches the settings by click and by key, and checks the stored preferences together with what
 * they act on: the picture, the swap interval and full screen. The fixture opens the settings from
 * the main menu, and a restart on the same folder shows which choices were kept. VSync has one
 * preference for the window and another for full screen, so the state of the window decides which
 * of them its row switches.
 */
#include "game/menus/SettingsScreen.h"

#include "tests/support/scripted/game/ScriptedGame.h"

#include <gtest/gtest.h>

namespace {

struct SettingsTest : testing::Test {
    TemporaryFolder folder;
    std::optional<ScriptedGame> game;

    SettingsTest() { restart(); }

    void restart() {
        game.emplace(folder.path());
        game->start();
        game->pressKeys({KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN});
    }

    bool isEnabled(const char *preference) const { return GameSession_isEnabled(game->session(), preference); }
};

} // namespace

TEST_F(SettingsTest, AClickSwitchesItsRowAtOnceAndForTheNextStart) {
    const struct {
        int y;
        const char *preference;
        bool switched;
    } rows[] = {
        {246, "play_sound", false},   {309, "play_music", false},  {310, "integer_scale", true},
        {373, "linear_filter", true}, {437, "vsync_window", true}, {374, "fullscreen", true},
    };
    for (const auto &row : rows) {
        const std::vector<uint32_t> before = game->pixels();
        game->click(0, row.y);
        game->pass();
        EXPECT_EQ(isEnabled(row.preference), row.switched) << row.preference;
        EXPECT_NE(game->pixels(), before) << row.preference;
    }
    EXPECT_TRUE(Shell_isFullScreen());
    EXPECT_EQ(game->screen<SettingsScreen>(SCREEN_SETTINGS)->selection, 0u);

    game->pressKeys({KEY_CODE_UP_ARROW, KEY_CODE_RETURN});
    EXPECT_EQ(game->currentScreen(), SCREEN_MAIN_MENU);
    restart();
    for (const auto &row : rows) {
        EXPECT_EQ(isEnabled(row.preference), row.switched) << row.preference;
    }
    EXPECT_TRUE(Shell_isFullScreen());
}

TEST_F(SettingsTest, LeftAndRightWorkOnlyTheSwitches) {
    game->pressKeys(
        {KEY_CODE_RIGHT_ARROW, KEY_CODE_UP_ARROW, KEY_CODE_LEFT_ARROW, KEY_CODE_DOWN_ARROW, KEY_CODE_DOWN_ARROW});
    EXPECT_EQ(game->currentScreen(), SCREEN_SETTINGS);
    EXPECT_TRUE(game->shows(COLOR_SELECTED, {0, 640, 246, 278}));
    game->press(KEY_CODE_LEFT_ARROW);
    EXPECT_FALSE(isEnabled("play_sound"));
    game->press(KEY_CODE_RIGHT_ARROW);
    EXPECT_TRUE(isEnabled("play_sound"));
}

TEST_F(SettingsTest, VSyncFollowsTheWindowAndFullScreenThePreference) {
    game->pressKeys({KEY_CODE_UP_ARROW, KEY_CODE_UP_ARROW, KEY_CODE_RETURN});
    EXPECT_EQ(game->swapInterval, 1);

    // Enters full screen without touching the preference, which stays off.
    Shell_enterFullScreen(0);
    game->pressKeys({KEY_CODE_RETURN});
    EXPECT_EQ(game->swapInterval, 0);
    EXPECT_TRUE(isEnabled("vsync_window"));
    EXPECT_FALSE(isEnabled("vsync_fullscreen"));

    // The first Return turns the preference on and so changes nothing to be seen, and only the
    // second leaves full screen. The window's own VSync then applies again.
    game->pressKeys({KEY_CODE_UP_ARROW, KEY_CODE_RETURN});
    EXPECT_TRUE(Shell_isFullScreen());
    game->pressKeys({KEY_CODE_RETURN});
    EXPECT_FALSE(Shell_isFullScreen());
    EXPECT_EQ(game->swapInterval, 1);
}

TEST_F(SettingsTest, GoesBackToThePausedGameThatOpenedIt) {
    // The main menu still highlights Settings, so Up leads to the row that starts the game. Escape
    // then pauses it.
    game->pressKeys({KEY_CODE_ESCAPE, KEY_CODE_UP_ARROW, KEY_CODE_RETURN, KEY_CODE_ESCAPE});
    game->pressKeys({KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN});
    ASSERT_EQ(game->currentScreen(), SCREEN_SETTINGS);
    game->pressKeys({KEY_CODE_ESCAPE});
    EXPECT_EQ(game->currentScreen(), SCREEN_GAMEPLAY);
}
