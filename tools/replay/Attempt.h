#pragma once

#include "game/model/PlayingStep.h"
#include "tools/replay/Replay.h"

#include <functional>

// The whole state of one attempt at a level, played with the game's own tick. A copy plays on independently, though
// not on another thread: the model shares touchedBlocks within a tick.
struct Attempt {
    LevelModel level;
    PlayerModel player;
    unsigned int tick = 0;
    ReplayKeys heldKeys = 0;
    PlayOutcome outcome = PLAY_OUTCOME_PLAYING;
    bool isLastLevel; // of its set, which ends with another sound

    explicit Attempt(const LevelModel &start, bool lastOfSet = false);
    Attempt(const Attempt &other);
    Attempt &operator=(const Attempt &other);

    // Releases and presses keys until exactly these are held, and plays one tick. Does nothing once the attempt is
    // over.
    PlayOutcome step(ReplayKeys keys);

    // Plays until the player finishes or dies, or the replay ends.
    PlayOutcome play(const Replay &replay, const std::function<void()> &afterTick = {});
};
