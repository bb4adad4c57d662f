/*
 * Gives the gameplay tests a running game with a level set of their own, and shortcuts through its
 * menus and screens. The constructor starts the program, and `begin` or `beginTestPlay` must
 * follow before a level can be played. `listen` and `hears` work on the audio mixer, and mixing
 * uses up what is sounding.
 */
#include "tests/game/gameplay/Playthrough.h"

#include "game/gameplay/PauseMenu.h"
#include "game/session/AudioManager.h"
#include "game/session/AudioMixer.h"

namespace {

constexpr double TICK = 1.0 / TICKS_PER_SECOND;
// Keeps the clock clear of the moments at which ticks fall due, so that rounding never decides their number.
constexpr double HEAD_START = TICK / 10;

} // namespace

Playthrough::Playthrough(const std::vector<LevelModel> &levels) {
    start();
    AudioManager_globalShutdown(); // should there be a device after all: `listen` must be the only one to mix
    addLevelSet(levels);
    play = screen<GameplayScreen>(SCREEN_GAMEPLAY);
}

void Playthrough::begin() {
    pressKeys({KEY_CODE_RETURN});
    ASSERT_EQ(currentScreen(), SCREEN_GAMEPLAY);
    time += HEAD_START;
}

void Playthrough::beginTestPlay(unsigned levelIndex) {
    ScreenManager_setScreen(Target_screenManager(), screen<Screen>(SCREEN_LEVEL_EDITOR));
    session()->playLevelSet = session()->levelSets[session()->selectedLevelSetIndex];
    session()->startLevelIndex = levelIndex;
    // The session must be filled in before the transition below, which starts the level from it.
    session()->testingLevel = true;
    ScreenManager_transition(Target_screenManager(), TRANSITION_TEST_LEVEL);
    time += HEAD_START;
}

void Playthrough::wait(unsigned ticks) {
    // The run loop takes a frame of two ticks for a late frame of one.
    if (ticks == 2) {
        runFrames(2);
    } else {
        // All the ticks fall into one frame, so only the state after the last one is drawn.
        runFrames(1, ticks * TICK);
    }
}

void Playthrough::climbOut() {
    keyDown(KEY_CODE_UP_ARROW);
    // The key press has already started play. A test play ends by leaving the screen, hence the
    // second condition.
    while (play->state == GAMEPLAY_STATE_PLAYING && currentScreen() == SCREEN_GAMEPLAY) {
        ASSERT_LT(play->tick, 100u);
        // Clears earlier sounds before each tick, so that `hears` can find the last tick's sound
        // alone.
        listen();
        wait(1);
    }
    keyUp(KEY_CODE_UP_ARROW);
}

void Playthrough::choose(unsigned pauseItem) {
    press(KEY_CODE_ESCAPE);
    // Counts on the menu opening at its first item: settings take one step down.
    for (unsigned item = PAUSE_RESUME; item < pauseItem; item++) {
        press(KEY_CODE_DOWN_ARROW);
    }
    pressKeys({KEY_CODE_RETURN});
}

void Playthrough::returnFromSettings() {
    ASSERT_EQ(currentScreen(), SCREEN_SETTINGS);
    ScreenManager_transition(Target_screenManager(), TRANSITION_BACK_TO_GAME);
    pass();
}

void Playthrough::setPreference(const char *key, bool value) const {
    Preferences_set(session()->preferences, key, valueCreateBoolean(value));
}

void Playthrough::rebind(const char *action, unsigned keyCode) const {
    // Without this the old key would go on working beside the new one.
    InputMap_unbindAllKeysForAction(session()->inputMap, Atom_fromString(action));
    InputMap_bindKey(session()->inputMap, Atom_fromString(action), keyCode);
}

LevelModel ladderLevel(float waterLevel, float waterSpeed) {
    LevelModel level = drawLevel({"..*", "..P", "########"}, 2);
    // The ladder passes the player's start and the gem above, so climbing out earns the gem's
    // points.
    fill(level, {2, 0}, {2, 1}, {BLOCK_TYPE_LADDER});
    level.waterLevel = waterLevel;
    level.waterSpeed = waterSpeed;
    return level;
}

std::vector<int16_t> listen() {
    constexpr uint32_t FRAME_COUNT = 5 * AUDIO_SAMPLE_RATE; // longer than any effect
    std::vector<int16_t> samples(size_t{FRAME_COUNT} * AUDIO_CHANNEL_COUNT);
    AudioManager_mixSamples(samples.data(), FRAME_COUNT);
    // Trailing silence is dropped, so an empty result means that nothing sounded.
    while (!samples.empty() && samples.back() == 0) {
        samples.pop_back();
    }
    return samples;
}

bool hears(const char *soundName) {
    const std::vector<int16_t> heard = listen();
    AudioManager_play(soundName);
    // The sound is played again for comparison, and the samples must match exactly. Music or a
    // second effect therefore gives false.
    return !heard.empty() && heard == listen();
}
