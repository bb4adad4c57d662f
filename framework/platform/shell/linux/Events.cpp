/*
 * Takes events from SDL's queue and passes them to the ShellEvent functions in the shell's own
 * terms, and supplies the waiting and the clock for the main loop. Normally
 * ShellBackEnd_handleEvents empties the queue; while a dialog is open, handleEventsBehindDialog
 * does so instead and lets only window events through. An accepted close sets sdlShell.closed,
 * which ends the main loop.
 */
#include "framework/core/utilities/UTF.h"
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/linux/KeyMapping.h"
#include "framework/platform/shell/linux/SDLShell.h"

#include <cstring>

namespace {

ShellKey keyOf(const SDL_Keysym &key) {
    return {keyCodeOf(key.scancode), (key.mod & KMOD_CAPS) != 0};
}

// The text that a key types waits in the queue behind it. The right Alt key is left out: many layouts type with it.
unsigned characterOf(const SDL_Keysym &key) {
    // With the left Alt key held, a key counts as typing nothing.
    if ((key.mod & KMOD_LALT) != 0) {
        return 0;
    }
    SDL_Event next;
    // Looks at the next keyboard or text event without removing it. If that is another key event,
    // this key typed no text. The text event stays queued, and handleEvent later ignores it.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 || next.type != SDL_TEXTINPUT) {
        return controlCharacterOf(key);
    }
    // UTF-8 uses at least one byte for each character, so the array is large enough. Only the
    // first character is reported.
    uint32_t characters[SDL_TEXTINPUTEVENT_TEXT_SIZE];
    utf8StringToUTF32StringExtended(next.text.text, strlen(next.text.text), characters, nullptr);
    return characters[0];
}

std::optional<MouseButton> buttonOf(const SDL_MouseButtonEvent &event) {
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        return MOUSE_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT:
        return MOUSE_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE:
        return MOUSE_BUTTON_MIDDLE;
    default:
        // Other buttons, such as the side ones, are not reported.
        return std::nullopt;
    }
}

void handleButton(const SDL_MouseButtonEvent &event) {
    if (std::optional<MouseButton> button = buttonOf(event)) {
        (event.state == SDL_PRESSED ? ShellEvent_mouseDown : ShellEvent_mouseUp)(*button, event.x, event.y);
    }
}

void handleWindowEvent(const SDL_WindowEvent &event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
        // Only asks for a frame, so several exposures in one round lead to a single paint.
        Shell_redisplay();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        reportClientSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ShellEvent_activated(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // A refusal leaves this false and the window open.
        sdlShell.closed = ShellEvent_confirmQuit();
        break;
    default:
        break;
    }
}

void handleEvent(const SDL_Event &event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        ShellEvent_keyDown(keyOf(event.key.keysym), characterOf(event.key.keysym), event.key.repeat != 0);
        break;
    case SDL_KEYUP:
        ShellEvent_keyUp(keyOf(event.key.keysym));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        ShellEvent_mouseMoved(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        // SDL counts whole notches, also positive away from the player, so 2 becomes 240.
        ShellEvent_wheelTurned(event.wheel.y * WHEEL_NOTCH);
        break;
    default:
        break;
    }
}

} // namespace

void handleEventsBehindDialog() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Keys and mouse input meant for the dialog's time are thrown away, and so is a request to
        // close the window.
        if (event.type != SDL_WINDOWEVENT || event.window.event == SDL_WINDOWEVENT_CLOSE) {
            continue;
        }
        handleWindowEvent(event.window);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // Paints at once, as the main loop does not get to its own paint while the dialog is
            // open.
            ShellBackEnd_paint();
        }
    }
}

bool ShellBackEnd_handleEvents() {
    SDL_Event event;
    // Checked before each event, so nothing behind an accepted close is handled.
    while (!sdlShell.closed && SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
    return !sdlShell.closed;
}

void ShellBackEnd_waitForEvents(std::optional<int> milliseconds) {
    // Passing null leaves the event in the queue for ShellBackEnd_handleEvents. The value -1 waits
    // without limit.
    SDL_WaitEventTimeout(nullptr, milliseconds.value_or(-1));
}

// Only the main loop waits for events here, and it looks at the timers before every wait.
void ShellBackEnd_wake() {}

double Shell_getCurrentTime() {
    // The frequency is fixed while the system runs, so it is read once. The result is in seconds
    // from an arbitrary start, and only differences mean anything.
    static const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}
