/*
 * Draws a page of text about the game with two menu items, one that opens the website and one that
 * goes back. Mouse presses, keys and controller actions all end in menuAction, where an item takes
 * effect. The page is constant text laid out on numbered lines, so the selected item is the only
 * state this screen adds to its base. HANDLERS ties the functions to their events, and
 * AboutScreen_init hands that table to GameScreen_init.
 */
#include "game/menus/AboutScreen.h"

#include "framework/core/utilities/SafeStrings.h"

namespace {

constexpr char WEB_ADDRESS[] = "https://drenchfall.example";
constexpr unsigned VERSION_MAJOR = 1;
constexpr unsigned VERSION_MINOR = 0;
constexpr unsigned VERSION_PATCH = 1;

constexpr const char *HISTORY[] = {
    "Drenchfall grew out of one rule: the water rises, so you climb. Every",
    "level is a single screen, and its only exit is the top edge. You can hold",
    "your breath for fifteen seconds. Under water you move at half speed, and",
    "the sooner you are out, the more points the level is worth.",
    "",
    "Around that rule came twenty kinds of block. Sponges come and go with",
    "the water, wood floats on it, boulders can be pushed and ice puts out",
    "fire. The arrow keys walk and climb, Space jumps, and Up also works a",
    "switch or a teleport. Keys open locks, hearts are spare lives, and gems",
    "are for the brave. Escape pauses; SETTINGS changes the controls.",
    "",
    "Everything in the four built-in sets can be made in the level editor.",
    "Choose MANAGE LEVELS to start a set of your own, or duplicate one of ours",
    "and take it apart. Try a level at any moment with TEST LEVEL. When it is",
    "ready, EXPORT makes one small file that a friend can IMPORT and play.",
};
constexpr char NOTICE[] = "This program comes with no warranty of any kind.";

constexpr MenuRows PAGE_LINES = {32, 18, 20};
constexpr float HISTORY_LEFT = 80;
enum PageLine : unsigned {
    HEADING_LINE = 0,
    FIRST_HISTORY_LINE = 1,
    NOTICE_LINE = 17,
    VERSION_LINE,
    ADDRESS_LINE,
};

enum AboutItem : unsigned {
    ABOUT_VISIT,
    ABOUT_BACK,
    ABOUT_ITEM_COUNT,
};
constexpr const char *ITEM_NAMES[ABOUT_ITEM_COUNT] = {"VISIT WEBSITE", "BACK"};
constexpr MenuRows ITEM_ROWS = largeRowsEndingAt(LAST_MENU_ITEM_Y, ABOUT_ITEM_COUNT);

// Selects the item as well as performing it, so a mouse press moves the highlight too.
void menuAction(AboutScreen *self, unsigned item) {
    self->selection = item;
    if (item == ABOUT_BACK) {
        GameScreen_leave(self, TRANSITION_BACK);
        return;
    }
    // The browser would open behind a full-screen window.
    if (Shell_isFullScreen()) {
        Shell_exitFullScreen();
    }
    Shell_openURL(WEB_ADDRESS);
}

void goBack(AboutScreen *self) {
    menuAction(self, ABOUT_BACK);
}

bool mouseDown(AboutScreen *self, const MouseEvent &event) {
    // The row is found from y alone, so a press counts at any x beside an item.
    if (std::optional<unsigned> item = ITEM_ROWS.rowAt(event.y)) {
        menuAction(self, *item);
    }
    return false;
}

bool keyDown(AboutScreen *self, const KeyEvent &event) {
    return menuKeyDown(self, event, goBack);
}

bool actionDown(AboutScreen *self, Atom action) {
    return menuActionDown(self, action, ABOUT_ITEM_COUNT, menuAction, goBack);
}

void writePage(TextWriter &writer) {
    auto writeCentered = [&writer](const char *text, PageLine line) {
        writer.text(text, {FRAME_CENTER_X, PAGE_LINES.topOf(line)}, ANCHOR_TOP, SMALL_TEXT);
    };
    writeCentered("HISTORY", HEADING_LINE);
    // The line number goes up for the empty strings too, which is how they become gaps between the
    // paragraphs.
    for (unsigned line = FIRST_HISTORY_LINE; const char *text : HISTORY) {
        writer.text(text, {HISTORY_LEFT, PAGE_LINES.topOf(line++)}, ANCHOR_TOP_LEFT, SMALL_TEXT);
    }
    // "Version 1.0.1" needs 14 bytes with its terminator, so there is room for longer numbers, up
    // to 23 characters in all.
    char version[24];
    snprintf_safe(version, sizeof(version), "Version %u.%u.%u", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
    writeCentered(NOTICE, NOTICE_LINE);
    writeCentered(version, VERSION_LINE);
    writeCentered(WEB_ADDRESS, ADDRESS_LINE);
}

bool draw(AboutScreen *self) {
    drawMenu(self, [self](TextWriter &writer) {
        for (unsigned item = 0; item < ABOUT_ITEM_COUNT; item++) {
            writer.menuItem(ITEM_NAMES[item], ITEM_ROWS.centerOf(item), itemColor(item == self->selection));
        }
        writePage(writer);
    });
    return true;
}

constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<keyDown>(EVENT_KEY_DOWN),
    on<draw>(EVENT_DRAW),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
};

} // namespace

AboutScreen *AboutScreen_create(GameSession *session) {
    return createObject(AboutScreen_init, session);
}

bool AboutScreen_init(AboutScreen *self, GameSession *session) {
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_VERTICAL);
    // Set after GameScreen_init, so these stand whatever it stored in the same fields.
    self->dispose = AboutScreen_dispose;
    self->activate = AboutScreen_activate;
    self->deactivate = AboutScreen_deactivate;
    // With BACK selected first, confirming at once returns to the menu instead of opening a
    // browser.
    self->selection = ABOUT_BACK;
    return true;
}

void AboutScreen_dispose(TorvoObject *object) {
    GameScreen_dispose(object);
}

void AboutScreen_activate(Screen *screen) {
    GameScreen_activate(screen);
}

void AboutScreen_deactivate(Screen *screen) {
    GameScreen_deactivate(screen);
}
