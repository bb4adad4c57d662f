/*
 * Drives the whole game through the scripted shell and reads the outcome from the game's own data
 * and from the painted pixels. The constructor prepares the environment, start() then runs the
 * start-up and makes the first pass, and later input is followed by more passes.
 */
#include "tests/support/scripted/game/ScriptedGame.h"

#include <cmath>
#include <gtest/gtest.h>

// The order of the members matters: `folder` may come from `ownFolder`, appData needs `folder`,
// and noSoundCards builds its path from startingFolder.
ScriptedGame::ScriptedGame(const std::string &userFolder)
    : folder(userFolder.empty() ? ownFolder.path() : userFolder), appData("APPDATA", folder.c_str()),
      startingFolder(std::filesystem::current_path()),
      noSoundCards("ALSA_CONFIG_PATH", (startingFolder / "tests/support/no-sound-cards.conf").string().c_str()) {}

// The game shuts down while the OpenGL context, the variables and the folder still exist, as
// members and base go after this body.
ScriptedGame::~ScriptedGame() {
    Target_shutdown();
    std::filesystem::current_path(startingFolder);
}

void ScriptedGame::start() {
    ScriptedShell::start();
    pass();
}

ScreenIndex ScriptedGame::currentScreen() const {
    const ScreenManager *manager = Target_screenManager();
    // A current screen that is not in the table gives SCREEN_COUNT.
    Screen **current = std::find(manager->screens, manager->screens + SCREEN_COUNT, manager->currentScreen);
    return static_cast<ScreenIndex>(current - manager->screens);
}

void ScriptedGame::pressKeys(std::initializer_list<unsigned> keyCodes) {
    for (unsigned keyCode : keyCodes) {
        press(keyCode);
    }
    pass();
}

void ScriptedGame::tap(ScriptedGamepad &pad, unsigned buttonID) {
    pad.press(buttonID);
    // A press and release between two polls would leave no trace, so the button stays down for two
    // frames.
    runFrames(2);
    pad.release(buttonID);
    runFrames(2);
}

unsigned ScriptedGame::addLevelSet(std::span<const LevelModel> levels, const char *title) {
    LevelSetModel *levelSet = LevelSetModel_create(title);
    for (const LevelModel &level : levels) {
        LevelSetModel_addLevelAtIndex(levelSet, LevelModel_copy(&level), levelSet->levelCount);
    }
    EXPECT_TRUE(GameSession_addLevelSet(session(), levelSet));
    return session()->selectedLevelSetIndex = session()->levelSetCount - 1;
}

bool ScriptedGame::shows(ColorRGBA color, PixelRect area) const {
    // A difference of one is allowed for rounding: 0.5 gives 127.5, so 127 and 128 both match.
    auto isNear = [](uint32_t channel, float wanted) {
        return std::abs(static_cast<float>(channel & 0xFF) - wanted * 255) <= 1;
    };
    const std::vector<uint32_t> frame = pixels();
    for (auto y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++) {
        for (auto x = static_cast<int>(area.left); x < static_cast<int>(area.right); x++) {
            const uint32_t pixel = frame.at(y * clientSize.width + x);
            if (isNear(pixel >> 16, color.r) && isNear(pixel >> 8, color.g) && isNear(pixel, color.b)) {
                return true;
            }
        }
    }
    return false;
}
