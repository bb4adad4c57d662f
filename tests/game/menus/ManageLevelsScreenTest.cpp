/*
 * Works the level manager through its two lists, the menu on the left and the level sets on the
 * right, and checks the session, the files and the pixels. Choosing a menu item such as Delete or
 * Rename moves on to the set list, where a question or a typed title may follow. The four built-in
 * sets come first, so the player's own start at index 4, and the line after the last set cancels.
 * Each test has its own folder, and a restart on it shows what was really saved. Dialog answers
 * are queued before the click that opens the dialog.
 */
#include "game/menus/ManageLevelsScreen.h"

#include "tests/support/Files.h"
#include "tests/support/Owned.h"
#include "tests/support/scripted/game/ScriptedGame.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using Titles = std::vector<std::string>;

constexpr PixelRect ERROR_LINE = {0, 640, 460, 480};

struct ManageLevelsTest : testing::Test {
    TemporaryFolder folder;
    std::optional<ScriptedGame> game;

    ManageLevelsTest() { restart(); }

    void restart() {
        game.emplace(folder.path());
        game->start();
        // Falls within the main menu's row for this screen, so a test begins with the level
        // manager open.
        click(320, 390);
    }

    void click(int x, int y) {
        game->click(x, y);
        game->pass();
    }
    void clickItem(ManageLevelsItem item) { click(160, 128 + 32 * static_cast<int>(item)); }
    // Lines are 16 pixels high: index 4, the player's first set, is clicked at 12 + 16 * 4 = 76,
    // within its band from 68 to 83.
    void clickSet(int index) { click(480, 12 + 16 * index); }

    void addSets(const Titles &titles) {
        for (const std::string &title : titles) {
            game->addLevelSet({owned(LevelModel_create()).get(), 1}, title.c_str());
        }
    }

    void importFile(const std::string &path) {
        game->dialogAnswers.push_back(path);
        clickItem(MANAGE_LEVELS_IMPORT);
    }

    // The dialog opens only once the set is chosen, so the queued answer waits through the first
    // click.
    void exportSet(int index, const std::string &path) {
        game->dialogAnswers.push_back(path);
        clickItem(MANAGE_LEVELS_EXPORT);
        clickSet(index);
    }

    Titles playersTitles() const {
        Titles titles;
        for (unsigned index = BUILT_IN_LEVEL_SET_COUNT; index < game->session()->levelSetCount; index++) {
            titles.emplace_back(game->session()->levelSets[index]->name);
        }
        return titles;
    }

    // Where the highlight stands after each of `count` presses of the key.
    std::vector<unsigned> walk(KeyCode key, unsigned count) {
        std::vector<unsigned> stops;
        while (stops.size() < count) {
            game->press(key);
            // The keys move only one of the two highlights at a time, so the one to record depends
            // on which list is in use.
            stops.push_back(screen().choosingSet ? screen().setSelection : screen().menuSelection);
        }
        return stops;
    }

    void expectError(const std::string &message) {
        EXPECT_EQ(screen().message, message);
        // Resets the count, so that a later call needs a beep of its own and exactly one.
        EXPECT_EQ(std::exchange(game->beepCount, 0), 1u) << message;
        EXPECT_TRUE(game->shows(COLOR_RED, ERROR_LINE)) << message;
    }

    const ManageLevelsScreen &screen() const { return *game->screen<ManageLevelsScreen>(SCREEN_MANAGE_LEVELS); }
};

} // namespace

TEST_F(ManageLevelsTest, TheHighlightPassesOverWhatCannotBeUsed) {
    // Without sets of the player's own, only items 0, 4, 5 and 7 can be used, and the highlight
    // wraps from 7 to 0.
    EXPECT_EQ(walk(KEY_CODE_DOWN_ARROW, 4), (std::vector<unsigned>{4, 5, 7, 0}));
    clickItem(MANAGE_LEVELS_DELETE);
    EXPECT_FALSE(screen().choosingSet);

    game->pressKeys({KEY_CODE_RETURN, KEY_CODE_SPACE, KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN});
    EXPECT_EQ(playersTitles(), Titles(2, "untitled.lvl"));
    // Two new sets stand at 4 and 5, and 6 is the line that cancels. Up from 4 wraps to it and
    // never stops on the built-in sets.
    EXPECT_EQ(walk(KEY_CODE_UP_ARROW, 4), (std::vector<unsigned>{6, 5, 4, 6}));
    game->pressKeys({KEY_CODE_RETURN});
    EXPECT_FALSE(screen().choosingSet);

    clickItem(MANAGE_LEVELS_EDIT);
    clickSet(3);
    EXPECT_EQ(game->currentScreen(), SCREEN_MANAGE_LEVELS);
    clickSet(5);
    EXPECT_EQ(game->currentScreen(), SCREEN_LEVEL_EDITOR);
    EXPECT_EQ(game->session()->selectedLevelSetIndex, 5u);

    // Comes back without the editor's own way out, to show that the screen forgets a choice that
    // was under way.
    ScreenManager_setScreen(Target_screenManager(), game->screen<Screen>(SCREEN_MANAGE_LEVELS));
    EXPECT_FALSE(screen().choosingSet);
}

TEST_F(ManageLevelsTest, AFullListTakesNoMoreAndKeepsItsLastLineInReach) {
    // With the four built-in sets this makes 27, so the Return below adds the last one that fits.
    // The highlight then has to leave New, which can no longer be used.
    addSets(Titles(23, "set"));
    game->pressKeys({KEY_CODE_RETURN});
    EXPECT_EQ(screen().menuSelection, MANAGE_LEVELS_EDIT);
    for (ManageLevelsItem item : {MANAGE_LEVELS_NEW, MANAGE_LEVELS_DUPLICATE, MANAGE_LEVELS_IMPORT}) {
        clickItem(item);
        EXPECT_EQ(screen().menuSelection, MANAGE_LEVELS_EDIT);
    }
    EXPECT_EQ(game->session()->levelSetCount, 28u);

    // Up from the first of the player's sets wraps to the cancelling line, which must still be
    // fully on the screen at its lower edge.
    game->pressKeys({KEY_CODE_RETURN, KEY_CODE_UP_ARROW});
    EXPECT_TRUE(game->shows(COLOR_SELECTED, {440, 520, 464, 480}));
    click(480, 472);
    EXPECT_FALSE(screen().choosingSet);
}

TEST_F(ManageLevelsTest, DeletesOnlyOnYes) {
    addSets({"first", "second"});
    clickItem(MANAGE_LEVELS_DELETE);
    // The second Return chooses the set's answer as first highlighted, which is No. In the next
    // line Left moves to Yes, but Escape still deletes nothing.
    game->pressKeys({KEY_CODE_RETURN, KEY_CODE_RETURN});
    game->pressKeys({KEY_CODE_RETURN, KEY_CODE_RETURN, KEY_CODE_LEFT_ARROW, KEY_CODE_ESCAPE});
    EXPECT_EQ(playersTitles().size(), 2u);

    // Neither the keys nor a press on another row move the question to another set.
    game->pressKeys({KEY_CODE_RETURN, KEY_CODE_RETURN, KEY_CODE_DOWN_ARROW});
    clickSet(5);
    // Right also switches from No to Yes. The question still concerns set 4, so "first" goes
    // although "second" was clicked in between.
    game->pressKeys({KEY_CODE_RIGHT_ARROW, KEY_CODE_RETURN});
    restart();
    EXPECT_EQ(playersTitles(), Titles{"second"});

    // Each answer is pressed where it is highlighted.
    for (bool yes : {false, true}) {
        EXPECT_EQ(playersTitles().size(), 1u);
        clickItem(MANAGE_LEVELS_DELETE);
        clickSet(4);
        if (yes) {
            game->pressKeys({KEY_CODE_LEFT_ARROW});
        }
        // Looks for the highlighted answer in steps of 8 pixels, then moves the highlight to the
        // other answer before clicking where it was. The click must therefore take the word under
        // the pointer: No in the first round, Yes in the second.
        int x = 400;
        while (x < 632 && !game->shows(COLOR_SELECTED, rectAt(static_cast<float>(x), 96, 8, 16))) {
            x += 8;
        }
        game->pressKeys({KEY_CODE_LEFT_ARROW});
        click(x + 8, 104);
        EXPECT_FALSE(screen().choosingSet);
    }
    EXPECT_EQ(playersTitles(), Titles{});
    // With no set left to delete, the highlight moves on to the next item that can be used.
    EXPECT_EQ(screen().menuSelection, MANAGE_LEVELS_DUPLICATE);
}

TEST_F(ManageLevelsTest, ShowsEachChangeOfATypedTitleAndKeepsTheResult) {
    addSets({"ab", "other"});
    // Typing an x must add the letter and not trigger the action that is now bound to the same
    // key.
    InputMap_bindKey(game->session()->inputMap, Atom_fromString(ACTION_ACTION), KEY_CODE_X);
    clickItem(MANAGE_LEVELS_RENAME);
    clickSet(4);
    const std::vector<uint32_t> before = game->pixels();
    game->type("x");
    game->pass();
    EXPECT_NE(game->pixels(), before);
    game->pressKeys({KEY_CODE_BACKSPACE});
    EXPECT_EQ(game->pixels(), before);

    // Here a repeat does count and leaves "a". Tab, the character 0xE9 and Down then add nothing,
    // and the click on another set ends the typing and keeps the title.
    game->keyDown(KEY_CODE_BACKSPACE, '\b', true);
    game->press(KEY_CODE_TAB, '\t');
    game->press(KEY_CODE_E, 0xE9);
    game->pressKeys({KEY_CODE_DOWN_ARROW});
    game->type(" x/\"%s~");
    clickSet(5);
    restart();
    EXPECT_EQ(playersTitles(), (Titles{"a x/\"%s~", "other"}));
}

TEST_F(ManageLevelsTest, AnEmptyOrCancelledTitleKeepsTheOldOne) {
    addSets({"a"});
    // The release of Space must end its press although Space is bound to nothing and typing has begun.
    InputMap_unbindAllActionsForKey(game->session()->inputMap, KEY_CODE_SPACE);
    clickItem(MANAGE_LEVELS_RENAME);
    // Space chooses the set, the first Backspace empties the title and the second finds nothing to
    // remove. Return then ends the typing, but the empty title is not taken.
    game->pressKeys({KEY_CODE_SPACE, KEY_CODE_BACKSPACE, KEY_CODE_BACKSPACE, KEY_CODE_RETURN});
    EXPECT_FALSE(screen().choosingSet);

    game->pressKeys({KEY_CODE_RETURN, KEY_CODE_RETURN});
    game->type("b");
    game->pressKeys({KEY_CODE_ESCAPE});
    EXPECT_EQ(playersTitles(), Titles{"a"});
    EXPECT_EQ(game->currentScreen(), SCREEN_MANAGE_LEVELS);
    game->pressKeys({KEY_CODE_ESCAPE});
    EXPECT_EQ(game->currentScreen(), SCREEN_MAIN_MENU);
}

TEST_F(ManageLevelsTest, TheLongestTitleStaysWithinTheListAndShowsItsEnd) {
    addSets({"W"});
    clickItem(MANAGE_LEVELS_RENAME);
    clickSet(4);
    // Makes 62 characters, one short of the longest title, so that only the first letter of "end"
    // still fits. The picture must change with it, which shows that the end of a long title stays
    // visible.
    game->type(std::string(61, 'W'));
    game->pass();
    const std::vector<uint32_t> before = game->pixels();
    game->type("end");
    game->pass();
    EXPECT_NE(game->pixels(), before);
    EXPECT_FALSE(game->shows(COLOR_RED, {0, 360, 68, 84}));
    EXPECT_FALSE(game->shows(COLOR_RED, {636, 640, 68, 84}));

    game->pressKeys({KEY_CODE_RETURN});
    restart();
    EXPECT_EQ(playersTitles(), Titles{std::string(62, 'W') + 'e'});

    // The main menu must leave room for its arrows.
    game->pressKeys({KEY_CODE_ESCAPE, KEY_CODE_LEFT_ARROW});
    EXPECT_TRUE(game->shows(COLOR_SELECTED, {0, 20, 326, 342}));
    EXPECT_FALSE(game->shows(COLOR_SELECTED, {0, 1, 326, 342}));
}

TEST_F(ManageLevelsTest, ADuplicateSurvivesExportAndImport) {
    clickItem(MANAGE_LEVELS_DUPLICATE);
    clickSet(1);
    exportSet(4, folder.path("gift.lvl"));
    EXPECT_EQ(game->shownDialogs.at(0).proposedName, "Easy Levels");
    importFile(folder.path("gift.lvl"));
    restart();
    EXPECT_EQ(playersTitles(), (Titles{"Easy Levels", "gift.lvl"}));

    exportSet(5, folder.path("again.lvl"));
    // The levels have by now been duplicated, exported, imported, loaded again and exported once
    // more, and must still match the built-in file byte for byte.
    EXPECT_EQ(contentsOf(folder.path("again.lvl")), contentsOf("easy.lvl"));
}

TEST_F(ManageLevelsTest, ABuiltInSetThatCouldNotBeReadCannotBeDuplicated) {
    for (unsigned index : {0, 2}) {
        // Clears the slot along with the set, so that the session is not left with a pointer to a
        // disposed object.
        disposeObject(std::exchange(game->session()->levelSets[index], nullptr));
    }
    clickItem(MANAGE_LEVELS_DUPLICATE);
    clickSet(2);
    EXPECT_EQ(playersTitles(), Titles{});
    // The highlight starts on 1, the first set that is there, skips 2, and wraps from the
    // cancelling line at 4 past 0 back to 1.
    EXPECT_EQ(walk(KEY_CODE_DOWN_ARROW, 3), (std::vector<unsigned>{3, 4, 1}));
}

TEST_F(ManageLevelsTest, ABadImportOrExportShowsAnErrorAndChangesNothing) {
    const std::string whole = contentsOf("tutorial.lvl");
    putFile(folder.path("text"), "This is not a level set.");
    // A single missing byte at the end must be enough to refuse the file.
    putFile(folder.path("cut"), whole.substr(0, whole.size() - 1));
    for (const char *name : {"text", "cut", "missing"}) {
        importFile(folder.path(name));
        expectError("Error: Couldn't load " + folder.path(name) + " as a level file");
    }
    importFile(std::string(300, 'W'));
    // The message is cut at 255 characters: 21 for "Error: Couldn't load " and 234 of the path.
    expectError("Error: Couldn't load " + std::string(234, 'W'));
    EXPECT_FALSE(game->shows(COLOR_RED, {636, 640, 460, 480}));
    EXPECT_EQ(playersTitles(), Titles{});

    clickItem(MANAGE_LEVELS_NEW);
    EXPECT_TRUE(game->shows(COLOR_RED, ERROR_LINE));
    exportSet(4, "");
    EXPECT_FALSE(game->shows(COLOR_RED, ERROR_LINE));
    exportSet(4, folder.path("missing/set.lvl"));
    expectError("Error: Couldn't save untitled.lvl to " + folder.path("missing/set.lvl"));
}

TEST_F(ManageLevelsTest, ASetThatCannotBeWrittenIsNotListed) {
    // No set can be saved now, so the three ways to add one are tried in turn, and each must name
    // the title it could not save.
    putFile(folder.path("drenchfall"), "A file stands where the folder belongs.");
    clickItem(MANAGE_LEVELS_NEW);
    expectError("Error: Couldn't save untitled.lvl");
    clickItem(MANAGE_LEVELS_DUPLICATE);
    clickSet(0);
    expectError("Error: Couldn't save Tutorial");
    importFile("easy.lvl");
    expectError("Error: Couldn't save easy.lvl");
    EXPECT_EQ(playersTitles(), Titles{});
}

TEST_F(ManageLevelsTest, ATitleThatTheNextStartWouldNotKnowShowsAnError) {
    addSets({"a"});
    // The title is stored with the preferences and not in the set's own file, so blocking this one
    // path is enough. It happens after the set was added, which must still succeed.
    const std::string preferences = folder.path("drenchfall_preferences.json");
    std::filesystem::remove(preferences);
    std::filesystem::create_directory(preferences); // no file can take its place
    clickItem(MANAGE_LEVELS_RENAME);
    clickSet(4);
    game->type("b");
    game->pressKeys({KEY_CODE_RETURN});
    expectError("Error: Couldn't save the title ab");
}

TEST_F(ManageLevelsTest, AKeyReleasedInADialogIsNotLeftHeld) {
    clickItem(MANAGE_LEVELS_IMPORT);
    game->keyDown(KEY_CODE_RETURN);
    // Pressed again without a release in between. If the first press still counted as held, only
    // two dialogs would have been shown.
    game->keyDown(KEY_CODE_RETURN);
    EXPECT_EQ(game->shownDialogs.size(), 3u);
    EXPECT_EQ(game->beepCount, 0u);
}

TEST_F(ManageLevelsTest, APadChoosesAndBacksOutStepByStep) {
    ScriptedGamepad pad;
    game->runFrames(2);
    // One step down goes from New straight to Duplicate, since the items between them need a set
    // of the player's own. A then chooses the item and, again, the first set.
    pad.moveAxis(XINPUT_AXIS_LEFT_Y, -1);
    game->runFrames(2);
    game->tap(pad, XINPUT_BUTTON_A);
    game->tap(pad, XINPUT_BUTTON_A);
    EXPECT_EQ(playersTitles(), Titles{"Tutorial"});

    game->tap(pad, XINPUT_BUTTON_A);
    game->tap(pad, XINPUT_BUTTON_X);
    EXPECT_EQ(game->currentScreen(), SCREEN_MANAGE_LEVELS);
    game->tap(pad, XINPUT_BUTTON_X);
    EXPECT_EQ(game->currentScreen(), SCREEN_MAIN_MENU);
}
