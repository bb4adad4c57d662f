/*
 * Connects the window and the gamepads to the game's screens. WGLTarget_configure chooses the
 * window's rectangle and registers the callbacks, then Target_init builds the session, the shared
 * resources, audio, gamepads, frame target and screens in that order and enters the main loop.
 * Each callback packs what it was told into an event and passes it through dispatch to the screen
 * manager's dispatcher. Drawing and mouse translation both work from currentFit, so a press lands
 * on what is drawn under it. Target_shutdown disposes of the screens first and the session last,
 * because the screens use the session and its resources.
 */
#include "game/Target.h"

#include "framework/platform/shell/WGLTarget.h"
#include "game/FrameTarget.h"
#include "game/Screens.h"
#include "game/screen/QuadWriter.h"
#include "game/screen/SharedResources.h"
#include "game/session/AudioManager.h"

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

constexpr int ICON_RESOURCE = 400;
constexpr double GAMEPAD_POLL_INTERVAL = 1.0 / 60;

GameSession *gameSession;
ScreenManager *screenManager;
FrameTarget frameTarget;
// The size that currentFit works from. WGLTarget_configure replaces these starting values, and
// Target_resized keeps them up to date.
unsigned g_windowWidth = 1280;
unsigned g_windowHeight = 720;

// The window starts reporting before there are screens to hear it.
bool dispatch(const char *event, void *eventData = nullptr) {
    // The dispatcher's answer is passed on: the key and mouse callbacks return it to the shell,
    // and Target_confirmQuit loops for as long as it is true.
    return screenManager != nullptr &&
           EventDispatcher_dispatchEvent(screenManager->eventDispatcher, Atom_fromString(event), eventData);
}

// The record lives in this call's own parameter, so a handler may read it during the dispatch but
// must copy whatever it wants to keep.
template <typename Record>
bool dispatchRecord(const char *event, Record record) {
    return dispatch(event, &record);
}

// Every preference reads as false until the session exists, which lets the window callbacks ask at
// any time.
bool isEnabled(const char *preferenceKey) {
    return gameSession != nullptr && GameSession_isEnabled(gameSession, preferenceKey);
}

// Worked out anew on each call, so a change of size or of the scaling preference takes effect at
// the next draw or mouse event with nothing to invalidate.
FrameFit currentFit() {
    return fitFrame(g_windowWidth, g_windowHeight, isEnabled(PREFERENCE_INTEGER_SCALE));
}

bool Target_draw() {
    // One fit serves both the beginning and the presenting of the frame, even if a handler changes
    // the scaling preference while it draws.
    const FrameFit fit = currentFit();
    FrameTarget_begin(frameTarget, fit);
    dispatch(EVENT_DRAW);
    FrameTarget_present(frameTarget, fit, isEnabled(PREFERENCE_LINEAR_FILTER));
    return true;
}

// The size is stored before the event goes out, so that a draw or a mouse position that follows
// from it already uses the new one.
void Target_resized(unsigned width, unsigned height) {
    g_windowWidth = width;
    g_windowHeight = height;
    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    dispatch(EVENT_RESIZED);
}

bool toggleFullScreen() {
    if (Shell_isFullScreen()) {
        Shell_exitFullScreen();
    } else {
        Shell_enterFullScreen(Shell_getDisplayIndexFromWindow());
    }
    // The state is asked for again after the switch, so the event names the mode that the window
    // really ended up in.
    return dispatch(Shell_isFullScreen() ? EVENT_FULLSCREENED : EVENT_WINDOWED);
}

bool Target_keyDown(unsigned charCode, unsigned keyCode, unsigned modifiers, bool isRepeat) {
    if (keyCode == KEY_CODE_RETURN && (modifiers & KEY_MODIFIER_ALT) != 0) {
        // Alt and Return never reach the screens as a key press. A repeat is dropped here, or
        // holding the keys would flip the window back and forth.
        return !isRepeat && toggleFullScreen();
    }
    return dispatchRecord(EVENT_KEY_DOWN, KeyEvent{charCode, keyCode, modifiers, isRepeat});
}

bool Target_keyUp(unsigned keyCode, unsigned modifiers) {
    return dispatchRecord(EVENT_KEY_UP, KeyEvent{.keyCode = keyCode, .modifiers = modifiers});
}

bool Target_keyModifiersChanged(unsigned modifiers) {
    return dispatchRecord(EVENT_KEY_MODIFIERS_CHANGED, KeyEvent{.modifiers = modifiers});
}

Point2D translateMousePosition(float windowX, float windowY) {
    return framePositionOf(currentFit(), windowX, windowY);
}

// The event carries both positions: the one in the frame serves to find what was hit, and the one
// in the window lets a drag be measured independently of the scale.
bool dispatchMouse(const char *event, unsigned button, float windowX, float windowY) {
    const Point2D position = translateMousePosition(windowX, windowY);
    return dispatchRecord(event, MouseEvent{button, position.x, position.y, windowX, windowY});
}

bool Target_mouseDown(unsigned button, float x, float y) {
    return dispatchMouse(EVENT_MOUSE_DOWN, button, x, y);
}

bool Target_mouseUp(unsigned button, float x, float y) {
    return dispatchMouse(EVENT_MOUSE_UP, button, x, y);
}

bool Target_mouseMoved(float x, float y) {
    return dispatchMouse(EVENT_MOUSE_MOVED, 0, x, y);
}

bool Target_mouseDragged(unsigned buttonMask, float x, float y) {
    return dispatchMouse(EVENT_MOUSE_DRAGGED, buttonMask, x, y);
}

// The flag changes before the event is sent, so a handler that looks at the session sees the new
// state.
void setBackgrounded(bool backgrounded) {
    if (gameSession != nullptr) {
        gameSession->backgrounded = backgrounded;
    }
    dispatch(backgrounded ? EVENT_BACKGROUNDED : EVENT_FOREGROUNDED);
}

void Target_backgrounded() {
    setBackgrounded(true);
}

void Target_foregrounded() {
    setBackgrounded(false);
}

// With unsaved changes the screens step back, one for each dispatch, until the editor is current and asks the player.
bool Target_confirmQuit() {
    // True lets the shell quit at once, as nothing would be lost.
    if (gameSession == nullptr || !gameSession->editorDirty) {
        return true;
    }
    // A screen that steps back reports the event as handled, and the next pass then asks the
    // screen that has become current. The editor's handler returns false, which ends the loop.
    while (dispatch(EVENT_CONFIRM_QUIT)) {
    }
    // This request is refused in any case. If the author agrees to quit, the editor ends the
    // process itself.
    return false;
}

// The device itself is the event's data here, while the button and axis events wrap it in a
// record.
void gamepadAttached(GamepadDevice *device, void *) {
    dispatch(EVENT_GAMEPAD_ATTACH, device);
}

void gamepadRemoved(GamepadDevice *device, void *) {
    dispatch(EVENT_GAMEPAD_DETACH, device);
}

void gamepadButtonDown(GamepadDevice *device, unsigned buttonID, double timestamp, void *) {
    dispatchRecord(EVENT_GAMEPAD_BUTTON_DOWN, GamepadButtonEvent{device, buttonID, timestamp});
}

void gamepadButtonUp(GamepadDevice *device, unsigned buttonID, double timestamp, void *) {
    dispatchRecord(EVENT_GAMEPAD_BUTTON_UP, GamepadButtonEvent{device, buttonID, timestamp});
}

void gamepadAxisMoved(GamepadDevice *device, unsigned axisID, float value, float lastValue, double timestamp, void *) {
    dispatchRecord(EVENT_GAMEPAD_AXIS_MOVE, GamepadAxisEvent{device, axisID, value, lastValue, timestamp});
}

void gamepadEventTimer(unsigned, void *) {
    Gamepad_detectDevices();
    Gamepad_processEvents();
}

// The callbacks are registered before the timer that polls for devices is set, so that none is
// found while there is nothing to report it to.
void startGamepads() {
    Gamepad_init();
    Gamepad_deviceAttachFunc(gamepadAttached, nullptr);
    Gamepad_deviceRemoveFunc(gamepadRemoved, nullptr);
    Gamepad_buttonDownFunc(gamepadButtonDown, nullptr);
    Gamepad_buttonUpFunc(gamepadButtonUp, nullptr);
    Gamepad_axisMoveFunc(gamepadAxisMoved, nullptr);
    Shell_setTimer(GAMEPAD_POLL_INTERVAL, true, gamepadEventTimer, nullptr);
}

// Makes the resource folder the working directory, against which relative file names are resolved.
// It has to come before anything is loaded by such a name.
void enterResourceFolder() {
    if (chdir(Shell_getResourcePath()) != 0) {
        fprintf(stderr, "Error: Drenchfall can't start without \"%s\"\n", Shell_getResourcePath());
        exit(EXIT_FAILURE);
    }
}

// Windows' own OpenGL 1.1, which serves where no display driver is installed, has no buffer objects.
void requireBufferObjects() {
    if (!QuadBuffers_areSupported()) {
        fputs("Error: Drenchfall can't draw without OpenGL buffer objects, which this display driver lacks\n", stderr);
        exit(EXIT_FAILURE);
    }
}

// The reference is never released, so no screen has to load the resource again.
template <typename Type>
void preload(const Resource<Type> &resource) {
    if (resource.reference(gameSession->resourceManager) == nullptr) {
        exit(EXIT_FAILURE); // its loader has named the file at fault
    }
}

// Newest first: a resource is always newer than those that it holds.
void unloadAll(ResourceManager *manager) {
    while (manager->resourceCount > 0) {
        // The last entry is looked up afresh on each pass, because a release can take it out of
        // the array along with others that it held.
        const LoadedResource &newest = manager->resources[manager->resourceCount - 1];
        ResourceManager_releaseResource(manager, newest.typeName, newest.name);
    }
}

void applyDisplayPreferences() {
    // The second argument tells the windowed setting from the full screen one. Both are made
    // before the switch below, so the mode that it enters already has its own.
    Shell_setVSync(isEnabled(PREFERENCE_VSYNC_WINDOW), false);
    Shell_setVSync(isEnabled(PREFERENCE_VSYNC_FULLSCREEN), true);
    if (isEnabled(PREFERENCE_FULLSCREEN)) {
        Shell_enterFullScreen(Shell_getDisplayIndexFromWindow());
    }
}

} // namespace

void WGLTarget_configure(void *, void *, const char *, int, int, char **, WGLShellConfiguration *configuration) {
    WindowRect room = {configuration->windowX, configuration->windowY, 0, 0};
    // The position from the configuration goes in as a starting value, and the call is handed the
    // address of each field to fill in.
    Shell_getSafeWindowRect(0, &room.x, &room.y, &room.width, &room.height);
    const WindowRect window = chooseWindowRect(room);
    configuration->windowX = window.x;
    configuration->windowY = window.y;
    // The same numbers go to the globals, so that the first fit matches the window even if no
    // resize is ever reported.
    configuration->windowWidth = g_windowWidth = window.width;
    configuration->windowHeight = g_windowHeight = window.height;
    configuration->windowTitle = "Drenchfall";
    configuration->iconResource = ICON_RESOURCE;

    Shell_drawFunc(Target_draw);
    Shell_resizeFunc(Target_resized);
    Shell_keyDownFunc(Target_keyDown);
    Shell_keyUpFunc(Target_keyUp);
    Shell_keyModifiersChangedFunc(Target_keyModifiersChanged);
    Shell_mouseDownFunc(Target_mouseDown);
    Shell_mouseUpFunc(Target_mouseUp);
    Shell_mouseMovedFunc(Target_mouseMoved);
    Shell_mouseDraggedFunc(Target_mouseDragged);
    Shell_backgroundedFunc(Target_backgrounded);
    Shell_foregroundedFunc(Target_foregrounded);
    Shell_confirmQuitFunc(Target_confirmQuit);
}

// The order matters. The folder is entered before anything loads, the preloads need the session's
// resource manager, and the screens come after the resources that they refer to. The main menu is
// current before the display preferences are applied, so a switch to full screen already has a
// screen to report to.
void Target_init() {
    enterResourceFolder();
    requireBufferObjects();
    gameSession = GameSession_create();
    preload(FONT);
    preload(SPRITE_ATLAS);
    preload(SPRITE_TEXTURE);
    AudioManager_globalInit(gameSession);
    startGamepads();
    frameTarget = FrameTarget_make();

    screenManager = createScreens(gameSession);
    ScreenManager_setScreen(screenManager, screenManager->screens[SCREEN_MAIN_MENU]);
    applyDisplayPreferences();
    Shell_mainLoop();
}

GameSession *Target_session() {
    return gameSession;
}

ScreenManager *Target_screenManager() {
    return screenManager;
}

void Target_shutdown() {
    if (screenManager != nullptr) {
        // The global is cleared before the disposal starts, so dispatch drops any event that
        // arrives while the screens are being taken down.
        disposeScreens(std::exchange(screenManager, nullptr));
    }
    Gamepad_shutdown();
    AudioManager_globalShutdown();
    if (gameSession != nullptr) {
        // The references taken by preload are given up here, while the session that holds the
        // manager still exists.
        unloadAll(gameSession->resourceManager);
        disposeObject(std::exchange(gameSession, nullptr));
    }
}
