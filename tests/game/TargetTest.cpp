/*
 * Runs the scripted game and checks what reaches its window: how the frame is scaled and filtered,
 * how full screen toggles, and when the game ends. Extensions are hidden before start(), because
 * the game looks at them while starting. Later changes show only after a pass.
 */
#include "tests/support/Output.h"
#include "tests/support/scripted/game/ScriptedGame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t WHITE = 0xFFFFFF;

// Asks for a redraw itself, since a pass paints only when one was requested.
void enable(const ScriptedGame &game, const char *preferenceKey) {
    Preferences_set(game.session()->preferences, preferenceKey, valueCreateBoolean(true));
    Shell_redisplay();
}

// Needs the main menu to be showing with its initial selection.
void openAboutScreen(ScriptedGame &game) {
    game.pressKeys({KEY_CODE_UP_ARROW, KEY_CODE_UP_ARROW, KEY_CODE_RETURN});
}

bool note(Atom event, void *, void *log) {
    static_cast<std::vector<std::string> *>(log)->push_back(event);
    return false;
}

using WithFramebufferObjects = testing::TestWithParam<bool>;

} // namespace

INSTANTIATE_TEST_SUITE_P(Target, WithFramebufferObjects, testing::Bool());

TEST_P(WithFramebufferObjects, TheFrameIsScaledBetweenBlackBars) {
    ScriptedGame game;
    if (!GetParam()) {
        game.hiddenExtensions = {"GL_EXT_framebuffer_object"};
    }
    game.start();
    // Shows which drawing path is running: the name 1 belongs to a framebuffer object only if the
    // game made one.
    EXPECT_EQ(glIsFramebufferEXT(1), GetParam());
    openAboutScreen(game);
    game.resize(1000, 600);
    game.pass();
    // 600 / 480 gives a scale of 1.25, so the frame is 800 wide and fills columns 100 to 899.
    EXPECT_EQ(game.pixelAt(99, 0), BLACK);
    EXPECT_EQ(game.pixelAt(100, 0), WHITE);
    EXPECT_EQ(game.pixelAt(899, 599), WHITE);
    EXPECT_EQ(game.pixelAt(900, 599), BLACK);
    EXPECT_TRUE(game.shows(COLOR_SELECTED, {100, 900, 547, 588}));

    enable(game, PREFERENCE_INTEGER_SCALE);
    game.pass();
    // Whole multiples only now: the frame stays at 640 x 480, in columns 180 to 819 and rows 60 to
    // 539.
    EXPECT_EQ(game.pixelAt(180, 59), BLACK);
    EXPECT_EQ(game.pixelAt(180, 60), WHITE);
    EXPECT_EQ(game.pixelAt(819, 539), WHITE);
    EXPECT_EQ(game.pixelAt(820, 539), BLACK);

    game.click(10, 60 + 454); // on a bar, level with BACK
    EXPECT_EQ(game.currentScreen(), SCREEN_MAIN_MENU);
}

TEST(Target, WithoutBufferObjectsTheGameSaysSoAndStops) {
    ScriptedGame game;
    game.hiddenExtensions = {"GL_ARB_vertex_buffer_object"};
    const std::string errors = errorsOf([&game] { game.start(); });
    EXPECT_EQ(game.exitCode, std::optional(1));
    EXPECT_EQ(errors, "Error: Drenchfall can't draw without OpenGL buffer objects, which this display driver lacks\n");
}

TEST(Target, TheFilterChangesWithTheNextFrame) {
    ScriptedGame game;
    game.start();
    openAboutScreen(game);
    // The scale is 1.5625, so linear filtering must blend black and white into grays at the edges,
    // while unfiltered pixels stay pure.
    game.resize(1000, 750);
    auto showsGray = [&game] {
        game.pass();
        return std::ranges::any_of(game.pixels(),
                                   [](uint32_t pixel) { return pixel >> 16 > 0x60 && pixel >> 16 < 0xC0; });
    };
    EXPECT_FALSE(showsGray());
    enable(game, PREFERENCE_LINEAR_FILTER);
    EXPECT_TRUE(showsGray());
}

TEST(Target, AltReturnTogglesFullScreenOncePerPress) {
    // Declared before the game so that it outlives the dispatcher, which keeps its address.
    std::vector<std::string> log;
    ScriptedGame game;
    game.start();
    EXPECT_STREQ(game.configuration.windowTitle, "Drenchfall");
    EXPECT_EQ(game.swapInterval, 0);
    for (const char *event : {EVENT_FULLSCREENED, EVENT_WINDOWED}) {
        EventDispatcher_registerForEvent(Target_screenManager()->eventDispatcher, Atom_fromString(event), note, &log);
    }

    game.keyDown(KEY_CODE_LEFT_ALT);
    game.keyDown(KEY_CODE_RETURN);
    // A repeat of the held key, which must not toggle back.
    game.keyDown(KEY_CODE_RETURN, 0, true);
    EXPECT_TRUE(Shell_isFullScreen());
    EXPECT_EQ(game.swapInterval, 1);
    // The toggle leaves the stored preference alone.
    EXPECT_FALSE(GameSession_isEnabled(game.session(), PREFERENCE_FULLSCREEN));

    game.keyUp(KEY_CODE_RETURN);
    game.press(KEY_CODE_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"fullscreened", "windowed"}));
    // Return with Alt held must not also activate the menu's selected item.
    EXPECT_EQ(game.currentScreen(), SCREEN_MAIN_MENU);
}

TEST(Target, OnlyUnsavedChangesHoldBackAQuit) {
    ScriptedGame game;
    game.start();
    game.session()->editorDirty = true;
    game.requestClose();
    game.pass();
    EXPECT_FALSE(game.hasEnded());

    game.session()->editorDirty = false;
    game.requestClose();
    game.pass();
    EXPECT_TRUE(game.hasEnded());
}
