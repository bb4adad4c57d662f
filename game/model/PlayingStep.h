#pragma once

// One attempt at a level, from placing the player to his finish or death, with no screen and no audio device.
// Between ticks, all of its state is in the level, the player and the tick counter.

#include "game/model/PlayerModel.h"

enum PlayOutcome {
    PLAY_OUTCOME_PLAYING,
    PLAY_OUTCOME_FINISHED,
    PLAY_OUTCOME_DIED,
};

// Begins an attempt with a newly made player: stands him on the cell under his start if that is solid, gives him the
// hearts and the score of `previous`, which may be null, and empties touchedBlocks. The tick counter begins at 0.
void placeNewPlayer(PlayerModel *player, const PlayerModel *previous);

// One tick of play in the player's level, which counts `tick` up. It allocates nothing.
PlayOutcome stepPlay(PlayerModel *player, unsigned int &tick);

// The two halves of stepPlay, which runs the second only while he plays on. The first moves the player and the level
// and deals with all that he meets; the second counts his air and, unless he drowns, picks his animation.
PlayOutcome stepMotion(PlayerModel *player, unsigned int &tick);
PlayOutcome stepBreathing(PlayerModel *player);

// What a finish and a death do in any game. The music and what comes next are the caller's business.
void playFinishSound(bool isLastLevel);
void loseHeart(PlayerModel *player);
