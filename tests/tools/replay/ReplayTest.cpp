/*
 * Checks the replay text format, the playing of a replay on a level, and the command that does
 * both from files. The first tests give text straight to parseReplay, which returns runs of ticks
 * and keys or fails with a message. The middle ones play such runs on a Scene or an Attempt and
 * look at the state left behind. The last ones share a fixture that writes three levels and a
 * replay to a temporary folder, then compare the command's output and exit code.
 */
#include "game/model/LevelFileIO.h"
#include "tests/game/model/Scene.h"
#include "tests/support/Files.h"
#include "tests/support/Output.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/replay/Command.h"
#include "tools/replay/Trace.h"

namespace {

TEST(Replay, ReadsLinesPastCommentsAndBlanks) {
    std::string error;
    EXPECT_EQ(parseReplay("# go\n30 R  # run\r\n\n\t12 J L\r\n6 -\n4 U D", error),
              (Replay{{30, REPLAY_KEY_RIGHT},
                      {12, REPLAY_KEY_JUMP | REPLAY_KEY_LEFT},
                      {6, 0},
                      {4, REPLAY_KEY_UP | REPLAY_KEY_DOWN}}));
}

TEST(Replay, SaysWhatIsWrongWithALine) {
    const std::pair<const char *, const char *> cases[] = {
        {"# nothing", "no line presses a key"},
        {"\n5 -", "line 2: play starts with a key press"},
        {"5", "line 1: the keys are missing (write - for none)"},
        {"0 R", "line 1: \"0\" is not a number of ticks"},
        {"-1 R", "line 1: \"-1\" is not a number of ticks"},
        {"4294967296 R", "line 1: \"4294967296\" is not a number of ticks"},
        {"1 R\n1 LR", "line 2: \"LR\" is not one of the keys L, R, D, U and J"},
        {"1 - R", "line 1: \"-\" is not one of the keys L, R, D, U and J"},
    };
    for (const auto &[text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(parseReplay(text, error));
        EXPECT_EQ(error, expected);
    }
}

TEST(Replay, KeysAreReleasedBeforeOthersArePressedAndUpAlsoActs) {
    Scene scene({"P!"});
    // An x of 20 is eight ticks at 1.5 from a start at 8, so right wins while both keys are held,
    // and the later runs must not carry the player further.
    scene.play({{8, REPLAY_KEY_LEFT | REPLAY_KEY_RIGHT}, {1, REPLAY_KEY_DOWN}, {5, REPLAY_KEY_UP}});
    EXPECT_EQ(scene.player.x, 20);
    EXPECT_EQ(scene.player.ladderIntent, -1);
    EXPECT_EQ(scene.sounds.take(), "switch");
}

TEST(Replay, ACopyOfAnAttemptPlaysOnByItself) {
    Attempt original(drawLevel({"P", "c"}));
    original.step(0);
    // Copied after one step, so both go on from a level already in play. The copy that jumps ends
    // with an empty cell while the original still has a crumbling block, which could not happen if
    // they shared blocks.
    Attempt copy = original;
    copy.play({{5, REPLAY_KEY_JUMP}});
    original.play({{5, 0}});
    EXPECT_EQ(copy.level.blocks[cellIndex(0, 28)].type, BLOCK_TYPE_EMPTY);
    EXPECT_EQ(original.level.blocks[cellIndex(0, 28)].type, BLOCK_TYPE_CRUMBLING);
}

struct ReplayCommand : testing::Test {
    TemporaryFolder folder;
    std::string set = folder.path("set.lvl");
    std::string replay = folder.path("replay.txt");

    ReplayCommand() {
        LevelSetModel *levelSet = LevelSetModel_create("");
        for (const LevelModel &level : {drawLevel({"Pk.>"}), drawLevel({"Px"}), drawLevel({"P", "#"}, 1)}) {
            // The loop's levels are temporaries, so the set is given copies. Adding at levelCount
            // appends, which keeps the order that the level numbers 1 to 3 rely on.
            LevelSetModel_addLevelAtIndex(levelSet, LevelModel_copy(&level), levelSet->levelCount);
        }
        LevelFileIO_writeLevelSetToFile(levelSet, set.c_str());
        disposeObject(levelSet);
        putFile(replay, "1 R J\n2 R\n");
    }

    static std::string printedBy(const std::vector<std::string> &arguments, ExitCode expected) {
        return outputOf([&] { EXPECT_EQ(runReplayCommand(arguments), expected); });
    }
};

TEST_F(ReplayCommand, PrintsTheOutcomeAndOnRequestEveryTick) {
    // Each position follows from the row before: 9.5 + 1.5 = 11 and 456 - 4 = 452, then 452 - 3.75
    // = 448.25.
    EXPECT_EQ(printedBy({set, "1", replay, "--trace"}, EXIT_NOT_FINISHED),
              "1 9.5 456 1.5 -4 900 0 3 0 -100 14bd6dbb land\n"
              "2 11 452 1.5 -3.75 900 0 3 0 -100 a65b0797 -\n"
              "3 12.5 448.25 1.5 -3.5 900 1 3 10 -100 5ae3f083 key\n"
              "playing 3\n");
    EXPECT_EQ(printedBy({set, "2", replay}, EXIT_NOT_FINISHED), "died 3\n");
    EXPECT_TRUE(printedBy({set, "3", replay, "--trace"}, EXIT_FINISHED).ends_with(" finish_level_set\nfinished 2\n"));
}

TEST_F(ReplayCommand, GivesOneErrorLineForWhatItCannotUse) {
    const std::vector<std::string> cases[] = {
        {set, "1"},         {set, "1", replay, "-t"}, {replay, "1", replay},           {set, "0", replay},
        {set, "4", replay}, {set, "1x", replay},      {set, "1", folder.path("none")}, {set, "1", set},
    };
    for (const std::vector<std::string> &arguments : cases) {
        const std::string errors = errorsOf([&] { EXPECT_EQ(printedBy(arguments, EXIT_ERROR), ""); });
        EXPECT_TRUE(errors.starts_with("Error: ")) << errors;
        // The first line break must be the last character, so there is just one line. Empty output
        // would pass here, since npos equals 0 - 1, but fails the check before.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    }
}

} // namespace
