#pragma once

// What the window and the gamepads tell the current screen. An event's data lasts only as long as its dispatch.

#include "framework/platform/gamepad/Gamepad.h"

#include <cstdint>

// Without data.
inline constexpr char EVENT_DRAW[] = "draw";
inline constexpr char EVENT_RESIZED[] = "resized";
inline constexpr char EVENT_BACKGROUNDED[] = "backgrounded";
inline constexpr char EVENT_FOREGROUNDED[] = "foregrounded";
inline constexpr char EVENT_FULLSCREENED[] = "fullscreened";
inline constexpr char EVENT_WINDOWED[] = "windowed";
// Sent over and over while the editor has unsaved changes. A screen handles it by stepping back towards the editor.
inline constexpr char EVENT_CONFIRM_QUIT[] = "confirm_quit";

// With a KeyEvent.
inline constexpr char EVENT_KEY_DOWN[] = "key_down";
inline constexpr char EVENT_KEY_UP[] = "key_up";
inline constexpr char EVENT_KEY_MODIFIERS_CHANGED[] = "key_modifiers_changed";

// With a MouseEvent.
inline constexpr char EVENT_MOUSE_DOWN[] = "mouse_down";
inline constexpr char EVENT_MOUSE_UP[] = "mouse_up";
inline constexpr char EVENT_MOUSE_MOVED[] = "mouse_moved";
inline constexpr char EVENT_MOUSE_DRAGGED[] = "mouse_dragged";

// With the GamepadDevice.
inline constexpr char EVENT_GAMEPAD_ATTACH[] = "gamepad_attach";
inline constexpr char EVENT_GAMEPAD_DETACH[] = "gamepad_detach";
// With a GamepadButtonEvent.
inline constexpr char EVENT_GAMEPAD_BUTTON_DOWN[] = "gamepad_button_down";
inline constexpr char EVENT_GAMEPAD_BUTTON_UP[] = "gamepad_button_up";
// With a GamepadAxisEvent.
inline constexpr char EVENT_GAMEPAD_AXIS_MOVE[] = "gamepad_axis_move";

struct KeyEvent {
    uint32_t charCode; // presses only
    uint32_t keyCode;
    uint32_t modifiers;
    bool isRepeat;
};

struct MouseEvent {
    uint32_t button;  // for a drag, a bit for each held button
    float x, y;       // in the frame, or beyond its edges
    float rawX, rawY; // in the window's own pixels
};

struct GamepadButtonEvent {
    GamepadDevice *device;
    uint32_t buttonID;
    double timestamp;
};

struct GamepadAxisEvent {
    GamepadDevice *device;
    uint32_t axisID;
    float value;
    float lastValue;
    double timestamp;
};
