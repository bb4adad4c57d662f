/*
 * Plays the scripted game on damaged copies of its resource folder, and checks that it names the
 * damaged file and either carries on or stops with exit code 1. playIn returns the exit code and
 * the error output of one run, and expectToCope judges them for one file. The main test first
 * requires a run without messages on a whole copy, then damages one file at a time and puts it
 * back, so that a complaint can be laid to that file.
 */
#include "tests/support/Files.h"
#include "tests/support/Output.h"
#include "tests/support/scripted/game/ScriptedGame.h"

#include <set>

namespace fs = std::filesystem;

namespace {

// Nothing can be drawn without these.
const std::set<std::string> ESSENTIAL_FILES = {
    "pixelfont.json",    "pixelfont_atlas.json", "pixelfont_glyphs.json", "pixelfont_glyphs.png",
    "sprite_atlas.json", "sprites.json",         "sprites.png",
};

struct Outcome {
    // Has no value if the game was still running at the end, as expectToCope demands for a file
    // that isn't essential.
    std::optional<int> exitCode;
    std::string errors;
};

// Starts the game in `folder`, and plays a moment of each built-in set.
Outcome playIn(const TemporaryFolder &folder) {
    ScriptedGame game;
    fs::current_path(folder.path());
    std::string errors = errorsOf([&game] {
        game.start();
        for (unsigned set = 0; set < BUILT_IN_LEVEL_SET_COUNT && !game.hasEnded(); set++) {
            game.pressKeys({KEY_CODE_RETURN});
            // A set whose file is damaged may not open, in which case the main menu must still be
            // showing.
            if (game.currentScreen() == SCREEN_GAMEPLAY) {
                game.press(KEY_CODE_SPACE);
                game.runFrames(1);
                game.pressKeys({KEY_CODE_ESCAPE, KEY_CODE_UP_ARROW, KEY_CODE_RETURN}); // END GAME
                game.runFrames(1, 2);
            }
            EXPECT_EQ(game.currentScreen(), SCREEN_MAIN_MENU);
            game.press(KEY_CODE_RIGHT_ARROW);
        }
    });
    return {game.exitCode, errors};
}

size_t firstMessageIn(const std::string &errors) {
    // npos is the largest size_t, so min picks the message that exists, and gives npos only if
    // there is neither.
    return std::min(errors.find("Error: "), errors.find("Warning: "));
}

void expectToCope(const TemporaryFolder &folder, const std::string &name) {
    const auto [exitCode, errors] = playIn(folder);
    EXPECT_EQ(exitCode, ESSENTIAL_FILES.contains(name) ? std::optional(1) : std::nullopt);
    const size_t message = firstMessageIn(errors);
    ASSERT_NE(message, std::string::npos);
    const bool isShader = name.starts_with("air_bubble"); // the driver's log speaks for a shader
    EXPECT_TRUE(isShader || errors.find(name, message) != std::string::npos) << errors;
    // A game that stops must give one error, with no warning before it. "Warning: a" and then
    // "Error: b" on the next line would fail, as the first message is at 0 and the last error at
    // 11.
    EXPECT_TRUE(!exitCode || errors.rfind("Error: ") == message) << errors;
}

} // namespace

TEST(DamagedResources, WithoutTheFolderTheGameSaysSoAndStops) {
    const Outcome outcome = playIn(TemporaryFolder());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, "Error: Drenchfall can't start without \"Resources\"\n");
}

TEST(DamagedResources, EachFileMissingEmptyOrCutIsNamedAndNeverCrashes) {
    TemporaryFolder folder;
    fs::copy("Resources", folder.path("Resources"));
    EXPECT_EQ(firstMessageIn(playIn(folder).errors), std::string::npos);

    for (const fs::directory_entry &original : fs::directory_iterator("Resources")) {
        const std::string name = original.path().filename().string();
        const std::string path = folder.path("Resources/" + name);
        const std::string contents = contentsOf(path);
        SCOPED_TRACE(name);

        fs::remove(path);
        expectToCope(folder, name);
        putFile(path, "");
        expectToCope(folder, name);
        // Half, rounded down: of 1001 bytes the first 500 stay.
        putFile(path, contents.substr(0, contents.size() / 2));
        expectToCope(folder, name);
        putFile(path, contents);
    }
}
