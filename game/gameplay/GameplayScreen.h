#pragma once

#include "framework/core/timing/FixedIntervalRunLoop.h"
#include "game/model/PlayerModel.h"
#include "game/screen/GameScreen.h"

struct GameplayView;

enum GameplayState : unsigned {
    GAMEPLAY_STATE_READY, // the player blinks, and nothing moves until he does
    GAMEPLAY_STATE_PLAYING,
    GAMEPLAY_STATE_DYING,
    GAMEPLAY_STATE_LEVEL_COMPLETE,   // the water bonus is counted
    GAMEPLAY_STATE_LEVEL_TRANSITION, // the next level, already loaded, scrolls in
};

// Plays the session's `playLevelSet` from its `startLevelIndex`. A game lasts from an activation to the next
// deactivation, and through any visit to the settings.
struct GameplayScreen : GameScreen {
    GameplayView *view;            // null between games
    LevelSetModel *levelSet;       // not owned
    FixedIntervalRunLoop *runLoop; // null between games
    LevelModel *level;             // a copy to play in; it and the player stay until the next game
    PlayerModel *player;
    unsigned levelIndex;
    double lastDrawTime;
    bool paused; // the pause menu is open
    unsigned pauseSelection;
    unsigned tick;       // of this attempt at the level
    int deathTimer;      // ticks left
    int transitionTimer; // ticks left
    GameplayState state;
};

GameplayScreen *GameplayScreen_create(GameSession *session);
bool GameplayScreen_init(GameplayScreen *self, GameSession *session);
void GameplayScreen_dispose(TorvoObject *object);
void GameplayScreen_activate(Screen *screen);
void GameplayScreen_deactivate(Screen *screen);
