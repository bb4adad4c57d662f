/*
 * Translates SDL's keys into the key codes and control characters that the Windows back end
 * reports. A scan code is looked up among the folded keys first and then in the ranges that keep
 * their number; what is in neither has no key code. Control characters are worked out separately,
 * from the key symbol and the modifiers. Nothing is stored between calls.
 */
#include "framework/platform/shell/linux/KeyMapping.h"

#include "framework/platform/shell/KeyCodes.h"

#include <utility>

namespace {

// SDL's scan codes are USB HID usages too, so most keys keep their number.
constexpr std::pair<SDL_Scancode, SDL_Scancode> UNCHANGED_RANGES[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_F12},
    {SDL_SCANCODE_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_PLUS},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RGUI},
};

// Keys that share another key's code. The Windows back end drops the extended flag, so there the
// right Ctrl key looks like the left one, and keypad 8 like the up arrow.
constexpr std::pair<SDL_Scancode, KeyCode> FOLDED_KEYS[] = {
    {SDL_SCANCODE_RCTRL, KEY_CODE_LEFT_CONTROL}, {SDL_SCANCODE_RALT, KEY_CODE_LEFT_ALT},
    {SDL_SCANCODE_APPLICATION, KEY_CODE_MENU},   {SDL_SCANCODE_NONUSHASH, KEY_CODE_BACKSLASH},
    {SDL_SCANCODE_KP_DIVIDE, KEY_CODE_SLASH},    {SDL_SCANCODE_KP_ENTER, KEY_CODE_RETURN},
    {SDL_SCANCODE_KP_PERIOD, KEY_CODE_DELETE},   {SDL_SCANCODE_KP_0, KEY_CODE_INSERT},
    {SDL_SCANCODE_KP_1, KEY_CODE_END},           {SDL_SCANCODE_KP_2, KEY_CODE_DOWN_ARROW},
    {SDL_SCANCODE_KP_3, KEY_CODE_PAGE_DOWN},     {SDL_SCANCODE_KP_4, KEY_CODE_LEFT_ARROW},
    {SDL_SCANCODE_KP_5, KEY_CODE_KEYPAD_EQUALS}, {SDL_SCANCODE_KP_6, KEY_CODE_RIGHT_ARROW},
    {SDL_SCANCODE_KP_7, KEY_CODE_HOME},          {SDL_SCANCODE_KP_8, KEY_CODE_UP_ARROW},
    {SDL_SCANCODE_KP_9, KEY_CODE_PAGE_UP},       {SDL_SCANCODE_KP_EQUALS, KEY_CODE_KEYPAD_EQUALS},
    {SDL_SCANCODE_PAUSE, KEY_CODE_NUM_LOCK}, // Windows gives Pause the scan code of Num Lock, without its extended flag
};

} // namespace

// The folded keys must be searched first: right Ctrl, right Alt, the keypad's slash and the non-US
// hash key also lie inside the unchanged ranges, and would keep their own numbers.
unsigned keyCodeOf(SDL_Scancode scancode) {
    for (auto [folded, keyCode] : FOLDED_KEYS) {
        if (scancode == folded) {
            return keyCode;
        }
    }
    for (auto [first, last] : UNCHANGED_RANGES) {
        if (scancode >= first && scancode <= last) {
            return scancode;
        }
    }
    return KEY_CODE_NONE;
}

unsigned controlCharacterOf(const SDL_Keysym &key) {
    if ((key.mod & KMOD_CTRL) != 0 && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        // Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26.
        return key.sym - SDLK_a + 1;
    }
    if (key.sym == SDLK_KP_ENTER) {
        return SDLK_RETURN;
    }
    return key.sym < SDLK_SPACE ? key.sym : 0; // SDL names these keys by their control characters
}
