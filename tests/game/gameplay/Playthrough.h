#pragma once

#include "game/gameplay/GameplayScreen.h"
#include "tests/game/model/support/SampleLevels.h"
#include "tests/support/scripted/game/ScriptedGame.h"

#include <gtest/gtest.h>

// The whole game with a set of these levels selected, and short ways to play it.
struct Playthrough : ScriptedGame {
    GameplayScreen *play;

    // Stops at the main menu.
    explicit Playthrough(const std::vector<LevelModel> &levels);

    void begin();
    // Goes to the editor, and from there into a test play.
    void beginTestPlay(unsigned levelIndex = 0);

    // Lets the time of this many ticks go by in as few frames as possible, since frames are slow.
    void wait(unsigned ticks);
    // Holds Up, which climbs out of a `ladderLevel`, and returns on the very tick of the finish.
    void climbOut();
    // Opens the pause menu and chooses an item with the keyboard.
    void choose(unsigned pauseItem);
    void returnFromSettings();

    void setPreference(const char *key, bool value) const;
    // Binds the action to this key alone.
    void rebind(const char *action, unsigned keyCode) const;
};

// The player stands at the foot of a short ladder to the top, with a gem on the way.
LevelModel ladderLevel(float waterLevel = -100, float waterSpeed = 0);

// Takes the next seconds of what the game would be heard to play, without the silence at their end.
std::vector<int16_t> listen();
// Whether this effect, and nothing else, is heard.
bool hears(const char *soundName);
