/*
 * Finds the key code for a Windows scan code in two steps: the US layout turns it into a virtual
 * key, and a table turns that into the key code. The table is built at compile time from a list of
 * runs, so a lookup is a single array access. Changing a mapping means changing the runs, not the
 * table.
 */
#include "framework/platform/shell/windows/KeyMapping.h"

#include "framework/platform/shell/KeyCodes.h"

#include <array>
#include <cstdint>
#include <windows.h>

namespace {

// These bounds size the table, so they must enclose every run below.
constexpr unsigned FIRST_VIRTUAL_KEY = VK_BACK;
constexpr unsigned LAST_VIRTUAL_KEY = VK_EREOF;

// Neighbouring virtual keys whose key codes are neighbours too.
struct KeyRun {
    unsigned virtualKey;
    KeyCode keyCode;
    unsigned length = 1;
};

// 0 has an entry of its own because its virtual key comes before that of 1, while the 1 to 9 run
// counts upwards from 1.
constexpr KeyRun KEY_RUNS[] = {
    {'A', KEY_CODE_A, 26},
    {'1', KEY_CODE_1, 9},
    {'0', KEY_CODE_0},
    {VK_F1, KEY_CODE_F1, 12},
    {VK_BACK, KEY_CODE_BACKSPACE},
    {VK_TAB, KEY_CODE_TAB},
    {VK_CLEAR, KEY_CODE_KEYPAD_EQUALS},
    {VK_RETURN, KEY_CODE_RETURN},
    {VK_CAPITAL, KEY_CODE_CAPS_LOCK},
    {VK_ESCAPE, KEY_CODE_ESCAPE},
    {VK_SPACE, KEY_CODE_SPACE},
    {VK_PRIOR, KEY_CODE_PAGE_UP},
    {VK_NEXT, KEY_CODE_PAGE_DOWN},
    {VK_END, KEY_CODE_END},
    {VK_HOME, KEY_CODE_HOME},
    {VK_LEFT, KEY_CODE_LEFT_ARROW},
    {VK_UP, KEY_CODE_UP_ARROW},
    {VK_RIGHT, KEY_CODE_RIGHT_ARROW},
    {VK_DOWN, KEY_CODE_DOWN_ARROW},
    {VK_INSERT, KEY_CODE_INSERT},
    {VK_DELETE, KEY_CODE_DELETE},
    {VK_MULTIPLY, KEY_CODE_KEYPAD_MULTIPLY},
    {VK_ADD, KEY_CODE_KEYPAD_PLUS},
    {VK_SUBTRACT, KEY_CODE_KEYPAD_MINUS},
    {VK_NUMLOCK, KEY_CODE_NUM_LOCK},
    {VK_SCROLL, KEY_CODE_SCROLL_LOCK},
    {VK_LSHIFT, KEY_CODE_LEFT_SHIFT},
    {VK_RSHIFT, KEY_CODE_RIGHT_SHIFT},
    {VK_LCONTROL, KEY_CODE_LEFT_CONTROL},
    {VK_LMENU, KEY_CODE_LEFT_ALT},
    {VK_OEM_1, KEY_CODE_SEMICOLON},
    {VK_OEM_PLUS, KEY_CODE_EQUALS},
    {VK_OEM_COMMA, KEY_CODE_COMMA},
    {VK_OEM_MINUS, KEY_CODE_MINUS},
    {VK_OEM_PERIOD, KEY_CODE_PERIOD},
    {VK_OEM_2, KEY_CODE_SLASH},
    {VK_OEM_3, KEY_CODE_GRAVE},
    {VK_OEM_4, KEY_CODE_LEFT_BRACKET},
    {VK_OEM_5, KEY_CODE_BACKSLASH},
    {VK_OEM_6, KEY_CODE_RIGHT_BRACKET},
    {VK_OEM_7, KEY_CODE_QUOTE},
    // What the two Windows keys and the application key become without their extended flag.
    {VK_OEM_JUMP, KEY_CODE_RIGHT_GUI},
    {VK_OEM_FINISH, KEY_CODE_LEFT_GUI},
    {VK_EREOF, KEY_CODE_MENU},
};

// Virtual keys without a run stay 0. For the letters, step 2 is C: virtual key 67 goes to index 67
// - 8 = 59 and holds KEY_CODE_A + 2. A run that leaves the bounds does not compile, but a key code
// above 255 would be cut silently.
constexpr auto KEY_TABLE = [] {
    std::array<uint8_t, LAST_VIRTUAL_KEY - FIRST_VIRTUAL_KEY + 1> table = {};
    for (const KeyRun &run : KEY_RUNS) {
        for (unsigned step = 0; step < run.length; step++) {
            table[run.virtualKey + step - FIRST_VIRTUAL_KEY] = static_cast<uint8_t>(run.keyCode + step);
        }
    }
    return table;
}();

} // namespace

unsigned keyCodeOf(unsigned scanCode) {
    // Loaded once, on the first call. A fixed layout makes the result depend on the key's place
    // and not on the user's language.
    static const HKL layout = LoadKeyboardLayoutA("00000409", 0);
    // The EX mapping tells left from right, so the shift keys arrive as VK_LSHIFT and VK_RSHIFT,
    // which the runs list.
    unsigned virtualKey = MapVirtualKeyExA(scanCode, MAPVK_VSC_TO_VK_EX, layout);
    // An unmapped scan code gives 0, which is caught here; the unsigned subtraction below would
    // otherwise wrap far past the table.
    if (virtualKey < FIRST_VIRTUAL_KEY || virtualKey > LAST_VIRTUAL_KEY) {
        return KEY_CODE_NONE;
    }
    return KEY_TABLE[virtualKey - FIRST_VIRTUAL_KEY];
}
