/*
 * Plays the committed level sets to show that each level can be finished, but not by idling or by
 * holding a key or two. The fixture loads one set and the sorted paths of its sources, so that one
 * index names a level, its source and its replay. Each test starts a fresh Attempt for each level
 * it plays, and the last one writes the set back and compares bytes.
 */
#include "game/model/LevelFileIO.h"
#include "tests/game/model/support/LevelSetBytes.h"
#include "tests/support/Files.h"
#include "tools/replay/Attempt.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr unsigned int HUMAN_PACE = 6; // ticks from one change of keys to the next
constexpr int SPARE_AIR = 200;
constexpr unsigned int GRACE_TICKS = 2 * TICKS_PER_SECOND;
constexpr unsigned int PATIENCE_TICKS = 120 * TICKS_PER_SECOND; // an idle player has mostly drowned long before
constexpr ReplayKeys ALL_KEYS = REPLAY_KEY_LEFT | REPLAY_KEY_RIGHT | REPLAY_KEY_DOWN | REPLAY_KEY_UP | REPLAY_KEY_JUMP;

// One committed set, with the paths of its levels' sources in the same order.
struct BuiltInLevels : testing::TestWithParam<std::string> {
    // Must stay above the set, which is built from these bytes, since members are initialized in
    // the order of their declaration.
    std::string bytes = contentsOf("Resources/" + GetParam() + ".lvl");
    LevelSetModel *set = LevelFileIO_createLevelSetFromData(bytes.data(), bytes.size(), "");
    std::vector<std::filesystem::path> sources;

    void SetUp() override {
        for (const auto &entry : std::filesystem::directory_iterator("assets/levels/" + GetParam())) {
            if (entry.path().extension() == ".txt") {
                sources.push_back(entry.path());
            }
        }
        // A directory is listed in no particular order, while the levels are matched to their
        // sources by index.
        std::ranges::sort(sources);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->levelCount, sources.size());
        ASSERT_GE(set->levelCount, 12u);
    }

    void TearDown() override { disposeObject(set); }
};

TEST_P(BuiltInLevels, ReplaysFinishAtAHumanPaceWithAirToSpare) {
    for (unsigned int index = 0; index < set->levelCount; index++) {
        // This changes the stored path itself, which is harmless because each test gets a fixture
        // of its own.
        const std::string path = sources[index].replace_extension(".replay").string();
        SCOPED_TRACE(path);
        std::string error;
        const std::optional<Replay> replay = parseReplay(contentsOf(path), error);
        ASSERT_TRUE(replay) << error;
        // The last step may be shorter than the pace, as no change of keys follows it. Adding to
        // the index rather than subtracting from the size keeps an empty replay from wrapping
        // around.
        for (size_t line = 0; line + 1 < replay->size(); line++) {
            EXPECT_GE((*replay)[line].ticks, HUMAN_PACE) << "in step " << line + 1;
        }

        Attempt attempt(*set->levels[index]);
        int leastAir = PLAYER_AIR_MAX;
        attempt.play(*replay, [&] { leastAir = std::min(leastAir, attempt.player.air); });
        EXPECT_EQ(attempt.outcome, PLAY_OUTCOME_FINISHED) << "at tick " << attempt.tick;
        EXPECT_GE(leastAir, SPARE_AIR);
    }
}

TEST_P(BuiltInLevels, StandingStillIsSafeAtFirstAndNeverFinishes) {
    for (unsigned int index = 0; index < set->levelCount; index++) {
        Attempt attempt(*set->levels[index]);
        EXPECT_EQ(attempt.play({{GRACE_TICKS, 0}}), PLAY_OUTCOME_PLAYING) << sources[index];
        EXPECT_NE(attempt.play({{PATIENCE_TICKS, 0}}), PLAY_OUTCOME_FINISHED) << sources[index];
    }
}

TEST_P(BuiltInLevels, HoldingOneOrTwoKeysFinishesOnlyTheFirstLessons) {
    // Two levels of the tutorial may be finished this way, so its check starts at index 2.
    const unsigned int firstLessons = GetParam() == "tutorial" ? 2 : 0;
    for (unsigned int index = firstLessons; index < set->levelCount; index++) {
        // Counting up to the full mask passes through each combination of its bits. Those with one
        // or two bits set are played: 3 has two and counts, 7 has three and is skipped.
        for (ReplayKeys keys = 1; keys <= ALL_KEYS; keys++) {
            if (std::popcount(keys) <= 2) {
                EXPECT_NE(Attempt(*set->levels[index]).play({{PATIENCE_TICKS, keys}}), PLAY_OUTCOME_FINISHED)
                    << sources[index] << " with the ReplayKeys " << keys;
            }
        }
    }
}

TEST_P(BuiltInLevels, ReadingAndWritingKeepsEveryByte) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing both byte strings.
    EXPECT_TRUE(bytesOf(set) == bytes);
}

INSTANTIATE_TEST_SUITE_P(, BuiltInLevels, testing::Values("tutorial", "easy", "intermediate", "advanced"),
                         [](const auto &instance) { return instance.param; });

} // namespace
