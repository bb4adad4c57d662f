/*
 * Opens the about screen from the main menu, checks what it paints, and opens its site by key and
 * by click before going back.
 */
#include "tests/support/scripted/game/ScriptedGame.h"

#include <gtest/gtest.h>

TEST(AboutScreen, ShowsItsPageOpensTheSiteInAWindowAndGoesBack) {
    ScriptedGame game;
    game.start();
    game.click(0, 420);
    game.pass();
    EXPECT_TRUE(game.shows(COLOR_BLACK, {80, 560, 50, 320}));
    EXPECT_FALSE(game.shows(COLOR_BLACK, {560, 640, 0, 480}));
    EXPECT_TRUE(game.shows(COLOR_SELECTED, {0, 640, 438, 470}));

    // Full screen is entered first, so that the check below proves that opening the site leaves
    // it.
    Shell_enterFullScreen(0);
    game.pressKeys({KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN});
    EXPECT_FALSE(Shell_isFullScreen());
    game.click(0, 406);
    EXPECT_EQ(game.openedURLs, std::vector<std::string>(2, "https://drenchfall.example"));
    EXPECT_EQ(game.currentScreen(), SCREEN_ABOUT);

    game.click(0, 438);
    EXPECT_EQ(game.currentScreen(), SCREEN_MAIN_MENU);
}
