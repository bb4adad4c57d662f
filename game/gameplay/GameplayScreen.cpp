/*
 * Turns events into one game's play: draw runs the ticks that are due, draws their result and asks
 * for the next frame, so a running game keeps itself going frame by frame. Presses go to the pause
 * menu or to the player, depending on `paused`. While the menu is open or the session is in the
 * background, the run loop and the music stand still and draw asks for no more frames, until
 * freezeOrThaw starts them again. Activation begins a game and deactivation ends it, except around
 * a visit to the settings, when `settingsFromGame` carries the game over.
 */
#include "game/gameplay/GameplayScreen.h"

#include "game/gameplay/GameplayTick.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/PauseMenu.h"
#include "game/model/PlayerActions.h"
#include "game/model/Scoring.h"
#include "game/session/AudioManager.h"

#include <utility>

namespace {

constexpr double TICK_INTERVAL = 1.0 / TICKS_PER_SECOND;
constexpr double TICK_TOLERANCE = TICK_INTERVAL / 4;

bool isFrozen(const GameplayScreen *self) {
    return self->paused || self->session->backgrounded;
}

// The ticks and the music are both fed by the frames, so they must stand still whenever the frames do.
void freeze(GameplayScreen *self) {
    FixedIntervalRunLoop_pause(self->runLoop);
    AudioManager_pauseMusic();
}

// Needs a run loop. It does no more than redraw when a running game stays running.
void freezeOrThaw(GameplayScreen *self) {
    if (isFrozen(self)) {
        freeze(self);
    } else if (self->runLoop->paused) {
        // Otherwise the next frame would hand the whole pause to the view as elapsed time, and a
        // level that is scrolling would jump.
        self->lastDrawTime = Shell_getCurrentTime();
        FixedIntervalRunLoop_resume(self->runLoop);
        AudioManager_resumeMusic();
    }
    Shell_redisplay();
}

void updateCursor(const GameplayScreen *self) {
    Shell_setCursorVisible(self->paused || !Shell_isFullScreen());
}

// `paused` has to be set first, because freezeOrThaw and updateCursor both read it. Closing the
// menu does not restart the ticks while the session is still in the background.
void setPaused(GameplayScreen *self, bool paused) {
    self->paused = paused;
    self->fixedKeys = paused ? FIXED_KEYS_VERTICAL : FIXED_KEYS_NONE;
    freezeOrThaw(self);
    updateCursor(self);
}

void pauseGame(GameplayScreen *self) {
    self->pauseSelection = PAUSE_RESUME;
    setPaused(self, true);
}

void resumeGame(GameplayScreen *self) {
    // Jump and action also close the menu, so both are let go in the controller before play goes
    // on.
    for (const char *action : {ACTION_JUMP, ACTION_ACTION}) {
        InputController_releaseAction(self->inputController, Atom_fromString(action));
    }
    setPaused(self, false);
}

void togglePause(GameplayScreen *self) {
    if (self->paused) {
        resumeGame(self);
    } else {
        pauseGame(self);
    }
}

// A finished level that has a successor leaves the music on, so the next level finds it playing
// and does not start it over.
void startMusicIfSilent() {
    if (!AudioManager_isMusicPlaying()) {
        AudioManager_startMusic(MUSIC_FILE);
    }
}

void startPlayIfReady(GameplayScreen *self) {
    if (self->state == GAMEPLAY_STATE_READY) {
        self->state = GAMEPLAY_STATE_PLAYING;
        // The blinking may have left him half faded.
        self->player->alpha = PLAYER_ALPHA_MAX;
        startMusicIfSilent();
    }
}

// A disabled item matches no branch, so choosing it does nothing and the menu stays open.
void choosePauseItem(GameplayScreen *self, unsigned item) {
    if (item == PAUSE_RESUME) {
        resumeGame(self);
    } else if (item == PAUSE_SETTINGS) {
        // Set before leaving, since the deactivation reads it to decide whether the game is kept.
        self->session->settingsFromGame = true;
        GameScreen_leave(self, TRANSITION_SETTINGS);
    } else if (item < enabledPauseItemCount(self)) {
        resumeGame(self);
        // From the ready state this makes the player opaque, so that his fade starts from full.
        // killPlayer then stops the music and replaces the playing state.
        startPlayIfReady(self);
        if (item == PAUSE_END_GAME) {
            // fadeOut ends the game once the hearts are below zero, and killPlayer takes one more
            // from this 0.
            self->player->hearts = 0;
        }
        killPlayer(self);
    }
}

bool actInPauseMenu(GameplayScreen *self, Atom action) {
    if (const int step = verticalStepOf(action)) {
        self->pauseSelection = stepSelection(self->pauseSelection, step, enabledPauseItemCount(self));
        // An arrow that is let go only after the menu has closed is no longer a fixed key, and may be bound to nothing.
        InputController_releaseAction(self->inputController, action);
        Shell_redisplay();
    } else if (isAction(action, ACTION_JUMP)) {
        choosePauseItem(self, self->pauseSelection);
    } else if (isAction(action, ACTION_ACTION)) {
        resumeGame(self);
    } else {
        // Left and right count as handled, although the menu has no use for them.
        return horizontalStepOf(action) != 0;
    }
    return true;
}

bool actInLevel(GameplayScreen *self, Atom action) {
    const std::optional<PlayerAction> playerAction = playerActionNamed(action);
    if (!playerAction) {
        return false;
    }
    // While the bonus is being counted, a jump completes the count instead of reaching the player.
    const bool countingBonus = self->state == GAMEPLAY_STATE_LEVEL_COMPLETE && hasWaterBonusLeft(self->level);
    if (countingBonus && playerAction == PLAYER_ACTION_JUMP) {
        finishWaterBonus(self->player);
    } else {
        startPlayIfReady(self);
        pressAction(self->player, *playerAction);
    }
    return true;
}

bool actionDown(GameplayScreen *self, Atom action) {
    if (isAction(action, ACTION_PAUSE)) {
        togglePause(self);
        return true;
    }
    return self->paused ? actInPauseMenu(self, action) : actInLevel(self, action);
}

// A release goes to the player even while the menu is open, so that a direction let go there is
// not still held when play resumes.
bool actionUp(GameplayScreen *self, Atom action) {
    const std::optional<PlayerAction> playerAction = playerActionNamed(action);
    return playerAction && releaseAction(self->player, *playerAction);
}

// A click is handled in either case, but chooses only when the menu is open. Only its height is
// compared, so it need not hit the item's text.
bool mouseDown(GameplayScreen *self, const MouseEvent &event) {
    if (const std::optional<unsigned> item = PAUSE_ROWS.rowAt(event.y); item && self->paused) {
        choosePauseItem(self, *item);
    }
    return true;
}

bool keyDown(GameplayScreen *self, const KeyEvent &event) {
    const bool handled = menuKeyDown(self, event, togglePause);
    // The key may have ended a test play.
    if (handled && self->runLoop != nullptr) {
        // This reads the run loop, which endGame sets to null.
        freezeOrThaw(self);
    }
    return handled;
}

bool keyUp(GameplayScreen *self, const KeyEvent &event) {
    // One of the menu's fixed keys may have gone down before the menu opened, as whatever it is bound to.
    if (self->paused) {
        InputController_keyUp(self->inputController, event.keyCode);
    }
    return GameScreen_keyUp(self, event);
}

bool keyModifiersChanged(GameplayScreen *self, const KeyEvent &event) {
    return InputController_keyModifiersChanged(self->inputController, event.modifiers);
}

bool resized(GameplayScreen *) {
    Shell_redisplay();
    return true;
}

// Freezes outright, without asking isFrozen. The way back does ask, so a game whose menu was open
// stays frozen when the session returns to the foreground.
bool backgrounded(GameplayScreen *self) {
    freeze(self);
    return true;
}

bool foregrounded(GameplayScreen *self) {
    freezeOrThaw(self);
    return true;
}

bool fullscreened(GameplayScreen *self) {
    updateCursor(self);
    return true;
}

bool windowed(GameplayScreen *) {
    Shell_setCursorVisible(true);
    return true;
}

bool draw(GameplayScreen *self) {
    // The ticks come before the drawing, so that the frame already shows what they did.
    FixedIntervalRunLoop_run(self->runLoop);
    if (self->runLoop == nullptr) {
        return true; // a tick has ended the game
    }
    AudioManager_singleThreadStreamMusic();

    const double now = Shell_getCurrentTime();
    GameplayView_draw(self->view, now - self->lastDrawTime);
    self->lastDrawTime = now;

    if (self->paused) {
        drawText(self->buffers, self->font, [self](TextWriter &writer) { getPauseMenuVertices(self, writer); });
    }
    // A frozen game asks for no further frame, so whatever changes the picture meanwhile, such as
    // a moved selection, must call Shell_redisplay itself.
    if (!isFrozen(self)) {
        Shell_redisplay();
    }
    return true;
}

// Claims the event only in a test play with unsaved changes in the editor, and then ends the test.
// Otherwise false leaves the event unhandled.
bool confirmQuit(GameplayScreen *self) {
    if (!self->session->testingLevel || !self->session->editorDirty) {
        return false;
    }
    GameScreen_leave(self, TRANSITION_LEVEL_TEST_ENDED);
    return true;
}

constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<keyDown>(EVENT_KEY_DOWN),
    on<keyUp>(EVENT_KEY_UP),
    on<keyModifiersChanged>(EVENT_KEY_MODIFIERS_CHANGED),
    on<resized>(EVENT_RESIZED),
    on<backgrounded>(EVENT_BACKGROUNDED),
    on<foregrounded>(EVENT_FOREGROUNDED),
    on<fullscreened>(EVENT_FULLSCREENED),
    on<windowed>(EVENT_WINDOWED),
    on<draw>(EVENT_DRAW),
    on<confirmQuit>(EVENT_CONFIRM_QUIT),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
    on<actionUp>(INPUT_CONTROLLER_EVENT_ACTION_UP),
};

void beginGame(GameplayScreen *self) {
    const GameSession *session = self->session;
    self->levelSet = session->playLevelSet;
    // A start index outside the set falls back to the first level: 7 in a set of 5 levels becomes
    // 0.
    self->levelIndex = session->startLevelIndex < self->levelSet->levelCount ? session->startLevelIndex : 0;
    disposeObject(std::exchange(self->player, nullptr)); // so that his hearts and points are not handed on
    initLevel(self);
    self->state = GAMEPLAY_STATE_READY;

    self->view = GameplayView_create(self, session->resourceManager);
    self->runLoop = FixedIntervalRunLoop_create(Shell_getCurrentTime, TICK_INTERVAL, run, self);
    FixedIntervalRunLoop_setTolerance(self->runLoop, TICK_TOLERANCE);
    self->lastDrawTime = Shell_getCurrentTime();
    // Comes last, because freezeOrThaw reads the run loop.
    setPaused(self, false);
}

// The nulls tell draw and keyDown that the game is over, and leave GameplayScreen_dispose nothing
// to dispose a second time.
void endGame(GameplayScreen *self) {
    AudioManager_stopMusic();
    disposeObject(std::exchange(self->runLoop, nullptr));
    disposeObject(std::exchange(self->view, nullptr));
}

// The pause menu is still open, so music that has just been switched on must wait for it to close.
void followMusicSetting(const GameplayScreen *self) {
    if (!GameSession_isEnabled(self->session, PREFERENCE_PLAY_MUSIC)) {
        AudioManager_stopMusic();
    } else {
        AudioManager_pauseMusic();
        // In the ready state the music can wait, since startPlayIfReady will start it.
        if (self->state == GAMEPLAY_STATE_PLAYING) {
            startMusicIfSilent();
        }
    }
}

} // namespace

GameplayScreen *GameplayScreen_create(GameSession *session) {
    return createObject(GameplayScreen_init, session);
}

bool GameplayScreen_init(GameplayScreen *self, GameSession *session) {
    *self = {};
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_NONE);
    // These follow GameScreen_init, so that they replace anything it has put there.
    self->dispose = GameplayScreen_dispose;
    self->activate = GameplayScreen_activate;
    self->deactivate = GameplayScreen_deactivate;
    return true;
}

void GameplayScreen_dispose(TorvoObject *object) {
    auto *self = static_cast<GameplayScreen *>(object);
    disposeObject(self->runLoop);
    disposeObject(self->view);
    disposeObject(self->player);
    disposeObject(self->level);
    GameScreen_dispose(self);
}

void GameplayScreen_activate(Screen *screen) {
    auto *self = static_cast<GameplayScreen *>(screen);
    GameScreen_activate(self);
    // Reading the flag also clears it, so it spares the game only once. The game comes back as it
    // was left, with the pause menu open.
    if (std::exchange(self->session->settingsFromGame, false)) {
        followMusicSetting(self);
    } else {
        beginGame(self);
    }
}

void GameplayScreen_deactivate(Screen *screen) {
    auto *self = static_cast<GameplayScreen *>(screen);
    GameScreen_deactivate(self);
    if (!self->session->settingsFromGame) {
        endGame(self);
    }
    // updateCursor may have hidden the cursor in full screen, and the next screen should not
    // inherit that.
    Shell_setCursorVisible(true);
}
