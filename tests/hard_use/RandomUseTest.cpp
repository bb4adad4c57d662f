// A monkey at the controls of the whole game. DRENCHFALL_EVENT_COUNT sets how long it plays.

#include "game/editor/LevelEditorScreen.h"
#include "game/gameplay/GameplayScreen.h"
#include "game/menus/ControlsScreen.h"
#include "game/menus/ManageLevelsScreen.h"
#include "game/model/LevelFileIO.h"
#include "tests/game/model/support/LevelSetBytes.h"
#include "tests/support/Files.h"
#include "tests/support/Owned.h"
#include "tests/support/scripted/game/ScriptedGame.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

constexpr unsigned DEFAULT_EVENT_COUNT = 40000;
constexpr unsigned STEERING_INTERVAL = 25; // events, on average

// Turns random numbers into input, one event for each call of act. It remembers only the pointer's
// position and the gamepad, and asks the game for everything else. The generator is shared with
// the test and lives on across restarts, so adding, dropping or reordering a single draw changes
// everything the monkey does afterwards.
class Monkey {
public:
    Monkey(ScriptedGame &playedGame, std::mt19937 &generator, const TemporaryFolder &exchangeFolder)
        : game(playedGame), random(generator), exchange(exchangeFolder) {}

    void act() {
        // The weights must add up to 1000, the limit of the roll below. If they came to less, some
        // rolls would do nothing.
        constexpr struct {
            unsigned weight;
            void (Monkey::*action)();
        } ACTIONS[] = {
            {330, &Monkey::pressMenuKey},       {60, &Monkey::holdOrReleaseKey},
            {30, &Monkey::pressAnyKey},         {200, &Monkey::click},
            {60, &Monkey::holdOrReleaseButton}, {150, &Monkey::moveMouse},
            {90, &Monkey::useGamepad},          {60, &Monkey::wait},
            {20, &Monkey::disturbWindow},
        };
        // Replaced before every event, since any of them may open a file dialog, and so that
        // unused answers don't pile up.
        game.dialogAnswers = {dialogAnswer()};
        if (oneIn(STEERING_INTERVAL)) {
            return steerTowardsEditor();
        }
        unsigned roll = below(1000);
        // Takes each weight off the roll until it fits: 400 becomes 70, then 10, which is under 30
        // and means pressAnyKey.
        for (auto [weight, action] : ACTIONS) {
            if (roll < weight) {
                return (this->*action)();
            }
            roll -= weight;
        }
    }

private:
    // The limit must not be zero, as it is a divisor.
    unsigned below(unsigned limit) { return static_cast<unsigned>(random() % limit); }
    // `high` itself is never returned, and must be greater than `low`: between(-80, 81) gives -80
    // to 80.
    int between(int low, int high) { return low + static_cast<int>(below(high - low)); }
    bool oneIn(unsigned count) { return below(count) == 0; }

    template <typename Item, size_t count>
    Item anyOf(const Item (&items)[count]) {
        // An item that is listed twice is twice as likely, as "a.lvl" is below with 2 chances in
        // 6.
        return items[below(count)];
    }

    std::string dialogAnswer() {
        // Besides names that can be written, there is one in a subfolder that nothing here
        // creates, and the exchange folder itself, so that failing file operations are tried too.
        const char *name = anyOf<const char *>({"", "a.lvl", "a.lvl", "b.lvl", "missing/c.lvl", "."});
        return name[0] == '\0' ? name : exchange.path(name);
    }

    // Starting again is slow, so on the main menu most of the ways out are not taken.
    bool staysOnMainMenu() { return game.currentScreen() == SCREEN_MAIN_MENU && !oneIn(100); }

    // Left alone, the monkey would seldom get three screens deep, and would take long to lose a game.
    void steerTowardsEditor() {
        // Each call goes one stage further. With nothing in between, an ordinary game needs three:
        // end it, open the level manager, open the editor. A test play is ended in one call out of
        // three and otherwise left alone, as is the editor.
        const bool testing = game.session()->testingLevel;
        if (game.currentScreen() == SCREEN_MAIN_MENU) {
            game.click(0, 390); // MANAGE LEVELS
        } else if (game.currentScreen() == SCREEN_MANAGE_LEVELS) {
            game.click(0, 160); // EDIT
            game.press(KEY_CODE_RETURN);
        } else if (game.currentScreen() == SCREEN_GAMEPLAY && (!testing || oneIn(3))) {
            game.press(KEY_CODE_ESCAPE);
            game.click(0, 304); // END GAME
            game.runFrames(1, 2);
        } else if (game.currentScreen() != SCREEN_LEVEL_EDITOR && !testing) {
            game.press(KEY_CODE_ESCAPE);
        }
    }

    void pressMenuKey() {
        const KeyCode key = oneIn(20) ? KEY_CODE_ESCAPE
                                      : anyOf({KEY_CODE_RETURN, KEY_CODE_SPACE, KEY_CODE_UP_ARROW, KEY_CODE_DOWN_ARROW,
                                               KEY_CODE_DOWN_ARROW, KEY_CODE_LEFT_ARROW, KEY_CODE_RIGHT_ARROW});
        // On the main menu 99 of 100 Escapes are dropped. The one key here that also carries a
        // character is space.
        if (key != KEY_CODE_ESCAPE || !staysOnMainMenu()) {
            game.press(key, key == KEY_CODE_SPACE ? ' ' : 0);
        }
    }

    // Pressing and releasing are separate events, so several keys may be down at once, and a key
    // may come up that never went down.
    void holdOrReleaseKey() {
        const KeyCode key = anyOf({KEY_CODE_LEFT_ARROW, KEY_CODE_RIGHT_ARROW, KEY_CODE_UP_ARROW, KEY_CODE_DOWN_ARROW,
                                   KEY_CODE_SPACE, KEY_CODE_P, KEY_CODE_BACKSPACE, KEY_CODE_LEFT_SHIFT});
        oneIn(2) ? game.keyDown(key, 0, oneIn(4)) : game.keyUp(key);
    }

    void pressAnyKey() {
        // Draws from the codes below left Control, paired with characters up to 299, which is more
        // than a byte holds. Escape is left to the methods that ration it.
        const unsigned key = below(KEY_CODE_LEFT_CONTROL);
        if (key != KEY_CODE_ESCAPE) {
            game.press(key, below(300));
        }
    }

    // Most of what can be clicked lies in the sidebar, or where a prompt puts its answers.
    void aim() {
        // One aim in five goes anywhere, up to 50 outside the window, a margin that also keeps the
        // range from being empty when the window has size 0. Cases 3 and 4 share the default, so
        // two in five fall on the whole height of the sidebar.
        switch (below(5)) {
        case 0:
            x = between(-50, game.clientSize.width + 50);
            y = between(-50, game.clientSize.height + 50);
            break;
        case 1:
            x = between(220, 420);
            y = between(110, 380);
            break;
        case 2:
            x = between(SIDEBAR_LEFT, FRAME_WIDTH);
            y = between(0, 170);
            break;
        default:
            x = between(SIDEBAR_LEFT, FRAME_WIDTH);
            y = between(0, staysOnMainMenu() ? 430 : FRAME_HEIGHT);
        }
    }

    void click() {
        aim();
        game.click(x, y, below(3));
    }

    void holdOrReleaseButton() {
        const unsigned button = oneIn(8) ? below(3) : MOUSE_BUTTON_LEFT;
        // Releases are twice as likely as presses and happen wherever the pointer is by then, so a
        // press followed by moveMouse makes a drag.
        if (oneIn(3)) {
            aim();
            game.mouseDown(x, y, button);
        } else {
            game.mouseUp(x, y, button);
        }
    }

    void moveMouse() {
        // Not kept within the window, so the pointer can wander off until the next aim.
        x += between(-80, 81);
        y += between(-80, 81);
        game.moveMouse(x, y);
    }

    void useGamepad() {
        // The first gamepad event creates the pad, and later about one in 30 takes it away,
        // perhaps with buttons still down. The next one then starts with a new pad.
        if (!pad) {
            pad.emplace();
        } else if (oneIn(30)) {
            pad.reset();
        } else if (oneIn(2)) {
            pad->moveAxis(below(XINPUT_AXIS_COUNT), anyOf({-1.0f, -0.4f, 0.0f, 0.0f, 0.6f, 1.0f}));
        } else {
            const unsigned button = oneIn(2) ? XINPUT_BUTTON_A : below(XINPUT_BUTTON_COUNT);
            oneIn(3) ? pad->press(button) : pad->release(button);
        }
    }

    void wait() { game.runFrames(1, anyOf({1.0 / 60, 0.05, 0.3, 2.0})); }

    void disturbWindow() {
        // Out of 20 rolls, 8 change focus, 2 lose the mouse capture, 3 ask to quit, 1 presses Alt
        // and Return and 1 resizes. The other 5 restore the normal size, so an odd one seldom
        // lasts.
        const unsigned roll = below(20);
        if (roll < 8) {
            game.setActive(!oneIn(4));
        } else if (roll < 10) {
            game.loseMouseCapture();
        } else if (roll < 13) {
            requestQuit();
        } else if (roll == 13) {
            game.keyDown(KEY_CODE_LEFT_ALT);
            game.press(KEY_CODE_RETURN);
            game.keyUp(KEY_CODE_LEFT_ALT);
        } else if (roll == 14) {
            game.resize(anyOf({0, 1, 300, 1000}), anyOf({0, 1, 200, 700}));
        } else if (game.clientSize.width != FRAME_WIDTH) {
            game.resize(FRAME_WIDTH, FRAME_HEIGHT);
        }
    }

    void requestQuit() {
        // Unsaved edits must turn a request to close into the editor's prompt. Without them a
        // request would end the game, so only one in 20 is made. A failed ASSERT just leaves this
        // method: the run plays on, and the test stops before its next start.
        if (game.session()->editorDirty) {
            game.requestClose();
            ASSERT_FALSE(game.hasEnded());
            ASSERT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR);
            ASSERT_EQ(game.screen<LevelEditorScreen>(SCREEN_LEVEL_EDITOR)->confirmation,
                      LEVEL_EDITOR_CONFIRMATION_SAVE_BEFORE_QUIT);
        } else if (oneIn(20)) {
            game.requestClose();
        }
    }

    ScriptedGame &game;
    std::mt19937 &random;
    const TemporaryFolder &exchange;
    // Empty while no gamepad is plugged in.
    std::optional<ScriptedGamepad> pad;
    int x = 0;
    int y = 0;
};

std::string placeOf(const ScriptedGame &game) {
    // Both are fetched whatever the screen, but used only in the case for their own.
    const auto *editor = game.screen<LevelEditorScreen>(SCREEN_LEVEL_EDITOR);
    const auto *manager = game.screen<ManageLevelsScreen>(SCREEN_MANAGE_LEVELS);
    const std::string testing = game.session()->testingLevel ? " in a test play" : "";
    switch (game.currentScreen()) {
    case SCREEN_GAMEPLAY:
        return (game.screen<GameplayScreen>(SCREEN_GAMEPLAY)->paused ? "paused" : "playing") + testing;
    case SCREEN_LEVEL_EDITOR:
        return "editor, prompt " + std::to_string(editor->confirmation);
    case SCREEN_SETTINGS:
        return "settings" + testing;
    case SCREEN_CONTROLS:
        return game.screen<ControlsScreen>(SCREEN_CONTROLS)->awaitingInput ? "binding" : "controls";
    case SCREEN_MANAGE_LEVELS:
        return manager->renaming ? "renaming" : manager->confirmingDelete ? "deleting" : "level sets";
    default:
        return game.currentScreen() == SCREEN_ABOUT ? "about" : "main menu";
    }
}

// Outside the editor placeOf can give 13 names: four in gameplay, two each for settings and
// controls, three for the level manager, and the about screen and main menu. That leaves five for
// the values of the editor's `confirmation`. A new state in placeOf must be counted here as well.
constexpr size_t PLACE_COUNT = 18;

// The title and the contents of each of the player's sets.
std::vector<std::string> playersSetsOf(const GameSession *session) {
    std::vector<std::string> sets;
    for (unsigned index = BUILT_IN_LEVEL_SET_COUNT; index < session->levelSetCount; index++) {
        sets.push_back(session->levelSets[index]->name + bytesOf(session->levelSets[index]));
    }
    return sets;
}

// Whatever the game left in the exchange folder must load, and give the very same bytes when
// written again. A file cut short or written in another form fails.
void expectExportsToReadBack(const TemporaryFolder &exchange) {
    for (const std::string &name : exchange.names()) {
        auto levelSet = owned(LevelFileIO_createLevelSetFromFile(exchange.path(name).c_str(), nullptr));
        EXPECT_TRUE(levelSet != nullptr && bytesOf(levelSet.get()) == contentsOf(exchange.path(name))) << name;
    }
}

} // namespace

TEST(RandomUse, ReachesEveryPlaceAndLosesNothing) {
    const char *wanted = getenv("DRENCHFALL_EVENT_COUNT");
    unsigned long eventsLeft = wanted != nullptr ? std::stoul(wanted) : DEFAULT_EVENT_COUNT;
    std::mt19937 random(1);
    // Both folders outlive each game, so the next start finds what the last one wrote.
    TemporaryFolder userFolder;
    TemporaryFolder exchange;
    std::vector<std::string> savedSets;
    std::map<std::string, unsigned> visits;

    // A quit game is followed by a new one with the events that remain: if the first ends on event
    // 9000 of 40000, the second has 31000.
    for (bool last = false; !last && !HasFailure();) {
        last = eventsLeft == 0; // one more start, to read what the run before it left
        ScriptedGame game(userFolder.path());
        game.start();
        // On the first pass both are empty. Comparing inside ASSERT_TRUE keeps the raw bytes of
        // the levels out of a failure message.
        ASSERT_TRUE(playersSetsOf(game.session()) == savedSets);

        Monkey monkey(game, random, exchange);
        for (; eventsLeft > 0 && !game.hasEnded(); eventsLeft--) {
            monkey.act();
            // Counted even after an event that ended the game, so screen and session must still be
            // readable then, as they must be for `savedSets`.
            visits[placeOf(game)]++;
        }
        // The next start reads the sets from files, so any change the session holds at this point
        // must already have been saved.
        savedSets = playersSetsOf(game.session());
        expectExportsToReadBack(exchange);
    }
    EXPECT_EQ(visits.size(), PLACE_COUNT) << testing::PrintToString(visits);
    // With no exports at all, the check that they read back would have passed without testing
    // anything.
    EXPECT_FALSE(exchange.names().empty());
    for (const auto &[place, count] : visits) {
        printf("%8u %s\n", count, place.c_str());
    }
}
