/*
 * Turns a key code into text for the controls list, by way of a table that runs without gaps from
 * the A key to the keypad's equals sign.
 */
#include "game/menus/KeyNames.h"

#include "framework/platform/shell/KeyCodes.h"

#include <iterator>

namespace {

constexpr char UNKNOWN[] = "[unknown]";

// By key code, from KEY_CODE_A on.
// clang-format off
constexpr const char *KEY_NAMES[] = {
    /* 0x04 */ "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    /* 0x11 */ "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    /* 0x1E */ "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    /* 0x28 */ "Enter", "Esc", "Backspace", "Tab", "Space",
    /* 0x2D */ "-", "=", "[", "]", "\\", UNKNOWN, ";", "'", "`", ",", ".", "/", UNKNOWN,
    /* 0x3A */ "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    /* 0x46 */ "Print Screen", "Scroll Lock", "Pause", "Ins", "Home", "Pg Up", "Delete", "End", "Pg Dn",
    /* 0x4F */ "Right Arrow", "Left Arrow", "Down Arrow", "Up Arrow",
    /* 0x53 */ "Num Lock", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter",
    /* 0x59 */ "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7",
    /* 0x60 */ "Keypad 8", "Keypad 9", "Keypad 0", "Keypad .", UNKNOWN, UNKNOWN, UNKNOWN, "Keypad =",
};
// clang-format on
static_assert(KEY_CODE_A + std::size(KEY_NAMES) == KEY_CODE_KEYPAD_EQUALS + 1);

} // namespace

// The range is tested first, because a code below KEY_CODE_A would wrap round to a huge unsigned
// index. Code 0x28 gives index 36, past 26 letters and 10 digits, which is "Enter". The result is
// a constant string that the caller must not free.
const char *nameOfKey(unsigned keyCode) {
    return keyCode >= KEY_CODE_A && keyCode <= KEY_CODE_KEYPAD_EQUALS ? KEY_NAMES[keyCode - KEY_CODE_A] : UNKNOWN;
}
