/*
 * Tests that the editor's changes reach the file and the session only through a save, and that
 * nothing unsaved is lost without a question. Every test starts with one stone drawn on a saved
 * set, and compares the file or the working set byte for byte with the states from before and
 * after that stone. Questions come up on leaving, reverting, deleting and closing the window,
 * whatever the game is doing at the time. The last test checks the same promise under random
 * input.
 */
#include "tests/game/editor/EditorFixture.h"
#include "tests/support/Files.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace {

struct Saving : EditorFixture {
    // The constructor has already opened the saved set, so the first bytes match the file. The
    // click then leaves the set dirty for every test.
    void SetUp() override {
        original = workingBytes();
        click(onTile(0, 0));
        changed = workingBytes();
    }

    bool fileHolds(const std::string &bytes) const { return contentsOf(savedPath()) == bytes; }

    // Where the highlighted answer is drawn: the first and the last column of its letters.
    std::pair<Spot, Spot> highlightedAnswer() {
        game.pass();
        const std::vector<uint32_t> frame = game.pixels();
        int first = FRAME_WIDTH;
        int last = 0;
        // Rows 240 to 271, the band of the answers. The highlight is found by its color, full blue
        // with little red. If nothing matched, first would stay at FRAME_WIDTH and last at 0.
        for (int index = 240 * FRAME_WIDTH; index < 272 * FRAME_WIDTH; index++) {
            if ((frame[index] & 0xFF) == 0xFF && frame[index] >> 16 < 0x50) {
                first = std::min(first, index % FRAME_WIDTH);
                last = std::max(last, index % FRAME_WIDTH);
            }
        }
        return {{first, 256}, {last, 256}};
    }

    std::string original, changed;
};

} // namespace

TEST_F(Saving, OnlySaveReachesTheFileAndTheSession) {
    const GameSession *session = game.session();
    // Looks the set up anew on each call, so that it reads whatever the session holds after a
    // save.
    auto sessionsBlock = [session] { return session->levelSets[session->selectedLevelSetIndex]->levels[0]->blocks[0]; };
    EXPECT_TRUE(fileHolds(original));
    EXPECT_EQ(sessionsBlock().type, BLOCK_TYPE_EMPTY);

    choose(LEVEL_EDITOR_MENU_SAVE);
    EXPECT_TRUE(fileHolds(changed));
    EXPECT_FALSE(isDirty());
    // Save is disabled once nothing is unsaved, so the selection has moved on.
    EXPECT_EQ(editor->menuSelection, LEVEL_EDITOR_MENU_DONE);
    click(onTile(0, 0));
    // The click has just erased the stone in the editor, but the session has its own copy and
    // keeps it.
    EXPECT_EQ(sessionsBlock().type, BLOCK_TYPE_STONE);
}

TEST_F(Saving, LeavingAsksFirst) {
    // Escape opens the question, closes it and opens it again.
    game.pressKeys({KEY_CODE_ESCAPE, KEY_CODE_ESCAPE, KEY_CODE_ESCAPE});
    answer(ANSWER_CANCEL);
    EXPECT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR);
    choose(LEVEL_EDITOR_MENU_DONE);
    answer(ANSWER_NO);
    EXPECT_EQ(game.currentScreen(), SCREEN_MANAGE_LEVELS);
    EXPECT_FALSE(isDirty());

    openSelectedSet();
    EXPECT_TRUE(workingBytes() == original);
    click(onTile(0, 0));
    // YES is highlighted first here, so Return alone saves and leaves.
    game.pressKeys({KEY_CODE_ESCAPE, KEY_CODE_RETURN});
    EXPECT_EQ(game.currentScreen(), SCREEN_MANAGE_LEVELS);
    EXPECT_TRUE(fileHolds(changed));

    openSelectedSet();
    // With nothing unsaved, the editor closes without asking.
    game.press(KEY_CODE_ESCAPE);
    EXPECT_EQ(game.currentScreen(), SCREEN_MANAGE_LEVELS);
}

TEST_F(Saving, APadsWayBackAsksToo) {
    ScriptedGamepad pad;
    game.runFrames(2);
    game.tap(pad, XINPUT_BUTTON_X);
    EXPECT_EQ(editor->confirmation, LEVEL_EDITOR_CONFIRMATION_SAVE_CHANGES);
    // The same button takes back the question, and the change stays unsaved.
    game.tap(pad, XINPUT_BUTTON_X);
    EXPECT_FALSE(isAsking(editor));
    EXPECT_TRUE(isDirty());
}

TEST_F(Saving, QuittingWithYesSavesEvenAStrokeInProgress) {
    // The button is never released, yet the second stone must be in the file.
    hold(onTile(1, 0));
    game.requestClose();
    answer(ANSWER_YES);
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_EQ(picture(3, 1), "##.");
    EXPECT_TRUE(fileHolds(workingBytes()));
}

TEST_F(Saving, QuittingAsksOverAnyOtherQuestionAndFromATestPlay) {
    choose(LEVEL_EDITOR_MENU_REVERT);
    game.requestClose();
    // The request to close replaces the question about reverting. A second request finds its own
    // question already open and only beeps.
    EXPECT_EQ(editor->confirmation, LEVEL_EDITOR_CONFIRMATION_SAVE_BEFORE_QUIT);
    EXPECT_EQ(game.beepCount, 0u);
    game.requestClose();
    EXPECT_EQ(game.beepCount, 1u);
    answer(ANSWER_CANCEL);

    choose(LEVEL_EDITOR_MENU_TEST_LEVEL);
    // Ends the test play and returns to the editor to ask there.
    game.requestClose();
    ASSERT_FALSE(game.hasEnded());
    answer(ANSWER_NO);
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_TRUE(fileHolds(original));
}

// Saving is already a test fixture, so only the parameter interface is added, not a second
// testing::Test base.
struct QuittingFromTheControls : Saving, testing::WithParamInterface<Answer> {};

TEST_P(QuittingFromTheControls, SavesTheBindingsOnItsWayBackToTheQuestion) {
    choose(LEVEL_EDITOR_MENU_TEST_LEVEL);
    // Out of the test play by way of its menu to the controls screen.
    game.pressKeys({KEY_CODE_ESCAPE, KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN, KEY_CODE_RETURN});
    ASSERT_EQ(game.currentScreen(), SCREEN_CONTROLS);
    game.requestClose();
    ASSERT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR);
    // The bindings are written on the way out, before any answer, so even CANCEL keeps them.
    EXPECT_NE(contentsOf(game.userFolder() + "/drenchfall_preferences.json").find("input_map"), std::string::npos);

    answer(GetParam());
    EXPECT_EQ(game.hasEnded(), GetParam() != ANSWER_CANCEL);
    EXPECT_TRUE(fileHolds(GetParam() == ANSWER_YES ? changed : original));
}

INSTANTIATE_TEST_SUITE_P(Answers, QuittingFromTheControls, testing::Values(ANSWER_YES, ANSWER_NO, ANSWER_CANCEL));

TEST_F(Saving, AFailureIsShownAndLosesNothing) {
    const std::function<void()> attempts[] = {
        [this] { choose(LEVEL_EDITOR_MENU_SAVE); },
        [this] { choose(LEVEL_EDITOR_MENU_DONE), answer(ANSWER_YES); },
        [this] { game.requestClose(), answer(ANSWER_YES); },
    };
    for (unsigned count = 1; const auto &attempt : attempts) {
        SCOPED_TRACE(count);
        const std::string drawn = workingBytes();
        std::filesystem::remove(savedPath());
        // Each attempt must fail to write, beep once, show the warning and keep the set dirty.
        std::filesystem::create_directory(savedPath()); // no file can take its place
        attempt();
        ASSERT_FALSE(game.hasEnded());
        ASSERT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR);
        EXPECT_EQ(game.beepCount, count);
        EXPECT_TRUE(shows(COLOR_RED, WARNING_AREA));
        EXPECT_TRUE(isDirty());

        std::filesystem::remove(savedPath());
        // With the obstacle gone, the same changes save and the warning disappears.
        choose(LEVEL_EDITOR_MENU_SAVE);
        EXPECT_TRUE(fileHolds(drawn));
        EXPECT_FALSE(shows(COLOR_RED, WARNING_AREA));
        // Draws one more tile, so that the next attempt has something unsaved. Only failures beep,
        // so the count of attempts is also the expected number of beeps.
        click(onTile(static_cast<int>(count++), 0));
    }
}

TEST_F(Saving, RevertStaysWithinTheRevertedSet) {
    // Each new level becomes the current one, so the editor ends up at index 4.
    for (int added = 0; added < 4; added++) {
        choose(LEVEL_EDITOR_MENU_ADD_LEVEL);
    }
    choose(LEVEL_EDITOR_MENU_TEST_LEVEL); // of the fifth level, to which a revert would go back
    game.requestClose();
    answer(ANSWER_CANCEL);

    choose(LEVEL_EDITOR_MENU_REVERT);
    game.press(KEY_CODE_RETURN); // NO is highlighted
    EXPECT_EQ(levelOrder(), "1++++23");
    game.press(KEY_CODE_RETURN);
    answer(ANSWER_YES);
    EXPECT_TRUE(workingBytes() == original);
    // The reverted set has three levels, so index 4 must come down to the last one.
    EXPECT_EQ(editor->levelIndex, 2u);
    EXPECT_FALSE(isDirty());
    EXPECT_EQ(editor->menuSelection, LEVEL_EDITOR_MENU_DONE);
}

TEST_F(Saving, AnswersAreClickedWhereTheyAreDrawnAndNothingElseIs) {
    choose(LEVEL_EDITOR_MENU_DONE);
    // Moves the highlight from YES round to CANCEL, whose letters are then measured on screen.
    game.press(KEY_CODE_LEFT_ARROW);
    const auto [cancelStart, cancelEnd] = highlightedAnswer();
    // Left of the letters, right of them, above the band and below it.
    for (Spot miss : {Spot{cancelStart.x - 8, 256}, {cancelEnd.x + 8, 256}, {cancelEnd.x, 239}, {cancelEnd.x, 273}}) {
        click(miss);
    }
    // A click on the menu must do nothing while a question is open.
    choose(LEVEL_EDITOR_MENU_ADD_LEVEL);
    EXPECT_TRUE(isAsking(editor));
    click(cancelEnd);
    EXPECT_FALSE(isAsking(editor));
    EXPECT_TRUE(workingBytes() == changed);

    choose(LEVEL_EDITOR_MENU_DELETE_LEVEL);
    // NO is highlighted first for a deletion, so this click keeps the level. One step to the side
    // is YES.
    click(highlightedAnswer().second);
    EXPECT_EQ(levelOrder(), "123");
    choose(LEVEL_EDITOR_MENU_DELETE_LEVEL);
    game.press(KEY_CODE_RIGHT_ARROW);
    click(highlightedAnswer().first);
    EXPECT_EQ(levelOrder(), "23");
}

TEST_F(Saving, EveryBuiltInSetComesThroughByteForByte) {
    const char *files[] = {"tutorial.lvl", "easy.lvl", "intermediate.lvl", "advanced.lvl"};
    GameSession *session = game.session();
    for (unsigned index = 0; const char *file : files) {
        SCOPED_TRACE(file);
        // A copy is added because a built-in set has no file of its own to save to. The list of
        // files must be in the session's order.
        ASSERT_TRUE(GameSession_addLevelSet(session, LevelSetModel_copy(session->levelSets[index++])));
        session->selectedLevelSetIndex = session->levelSetCount - 1;
        openSelectedSet();
        // Puts other contents in the file, so that the comparison passes only if the save really
        // writes.
        putFile(savedPath(), "not saved yet");

        // In each level, a stroke that erases nothing.
        pick(LEVEL_EDITOR_TOOL_ERASER);
        pick(BLOCK_TYPE_STONE);
        for (unsigned count = 0; count < editor->levelSet->levelCount; count++) {
            // Relies on each level having at least one empty tile.
            const Block *empty = std::ranges::find(level().blocks, BLOCK_TYPE_EMPTY, &Block::type);
            click(onTile(empty->col, empty->row));
            // The next arrow. After the last level it has no effect.
            click({636, 366});
        }
        game.pass();
        choose(LEVEL_EDITOR_MENU_SAVE);
        EXPECT_TRUE(fileHolds(contentsOf(file)));
    }
}

// The editor's promise, tried by a monkey: whenever the window could close without a question, all is in the file.
TEST_F(Saving, NoSequenceOfInputHidesAnUnsavedChange) {
    constexpr unsigned KEYS[] = {KEY_CODE_LEFT_ARROW, KEY_CODE_RIGHT_ARROW, KEY_CODE_UP_ARROW,
                                 KEY_CODE_DOWN_ARROW, KEY_CODE_RETURN,      KEY_CODE_ESCAPE};
    // The first area is listed twice, so strokes in the top left corner come up twice as often as
    // any other area.
    constexpr PixelRect AREAS[] = {{0, 32, 0, 32},      {0, 32, 0, 32},       {512, 640, 0, 74},   {620, 640, 0, 74},
                                   {512, 640, 80, 170}, {512, 640, 255, 480}, {512, 640, 422, 438}};
    // The fixed seed repeats the same run each time, so the step in a failure message can be
    // reached again.
    std::mt19937 random(1);
    auto between = [&random](float low, float high) {
        // Leaves out the upper bound: 512 to 640 gives at most 639.
        return static_cast<int>(low) + static_cast<int>(random() % static_cast<unsigned>(high - low));
    };
    openNewSet(1);
    unsigned checkCount = 0;
    for (int step = 0; step < 4000; step++) {
        const PixelRect area = AREAS[random() % std::size(AREAS)];
        // Braces evaluate from left to right, which fixes the order in which the two random
        // numbers are drawn.
        const Spot spot = {between(area.left, area.right), between(area.top, area.bottom)};
        switch (random() % 5) {
        case 0:
            game.press(KEYS[random() % std::size(KEYS)]);
            break;
        case 1:
            // Nothing releases the button here, so a stroke or drag can run on through the steps
            // that follow.
            hold(spot, random() % 2);
            break;
        case 2:
            moveTo(spot);
            break;
        default:
            click(spot);
        }
        // Input can leave the editor, so it is brought back to keep every step on it.
        if (game.currentScreen() != SCREEN_LEVEL_EDITOR) {
            ScreenManager_setScreen(Target_screenManager(), editor);
        }
        ASSERT_LT(editor->levelIndex, editor->levelSet->levelCount);
        if (!isDirty()) {
            ASSERT_TRUE(fileHolds(workingBytes())) << "step " << step;
            checkCount++;
        }
    }
    // Guards against a run that stays dirty almost throughout and so checks next to nothing.
    EXPECT_GT(checkCount, 200u);
}
