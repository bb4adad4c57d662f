/*
 * Shows a column of rows, two of which lead elsewhere while the rest flip a boolean preference. A
 * click reaches menuAction with the row it hit, and a controller's sideways step goes straight to
 * toggle with the selected row. toggle stores the new value in the session's preferences at once,
 * and goBack has them saved before the screen is left. Drawing keeps no copy of the values but
 * looks them up again, so the words follow the preferences.
 */
#include "game/menus/SettingsScreen.h"

#include "framework/core/utilities/SafeStrings.h"

namespace {

// The values are indices into ITEMS and row numbers of ITEM_ROWS, so a new item needs its entry at
// the same position in ITEMS.
enum SettingsItem : unsigned {
    SETTINGS_CONTROLS,
    SETTINGS_SOUND,
    SETTINGS_MUSIC,
    SETTINGS_SCALE,
    SETTINGS_FILTER,
    SETTINGS_FULLSCREEN,
    SETTINGS_VSYNC,
    SETTINGS_DONE,
    SETTINGS_ITEM_COUNT,
};

// A null preference is what marks CONTROLS and DONE as no switches. SCALE shows how the words are
// used: true reads "SCALE: INTEGER", false "SCALE: FREE".
constexpr struct {
    const char *line; // a switch's has a place for its word
    const char *preference = nullptr;
    const char *wordForTrue = "ON";
    const char *wordForFalse = "OFF";
} ITEMS[SETTINGS_ITEM_COUNT] = {
    {"CONTROLS"},
    {"SOUND: %s", PREFERENCE_PLAY_SOUND},
    {"MUSIC: %s", PREFERENCE_PLAY_MUSIC},
    {"SCALE: %s", PREFERENCE_INTEGER_SCALE, "INTEGER", "FREE"},
    {"FILTER: %s", PREFERENCE_LINEAR_FILTER, "LINEAR", "NEAREST"},
    {"FULLSCREEN: %s", PREFERENCE_FULLSCREEN},
    {"VSYNC: %s", PREFERENCE_VSYNC_WINDOW},
    {"DONE"},
};
constexpr MenuRows ITEM_ROWS = largeRowsEndingAt(LAST_MENU_ITEM_Y, SETTINGS_ITEM_COUNT);

// Null for an item that is no switch. VSYNC stands for the mode that the window is in.
const char *preferenceOf(unsigned item) {
    return item == SETTINGS_VSYNC && Shell_isFullScreen() ? PREFERENCE_VSYNC_FULLSCREEN : ITEMS[item].preference;
}

// Only the window has to be told: whoever else obeys a preference reads it each time.
void toggle(SettingsScreen *self, unsigned item) {
    // The item must be a switch, as the preference is used without a check for null. menuAction
    // has sorted out CONTROLS and DONE by then, and actionDown asks preferenceOf first.
    const char *preference = preferenceOf(item);
    const bool enabled = !GameSession_isEnabled(self->session, preference);
    Preferences_set(self->session->preferences, preference, valueCreateBoolean(enabled));
    if (item == SETTINGS_VSYNC) {
        // The mode passed here is the one by which preferenceOf chose, so the window and the
        // stored preference agree.
        Shell_setVSync(enabled, Shell_isFullScreen());
    } else if (item == SETTINGS_FULLSCREEN && enabled) {
        Shell_enterFullScreen(Shell_getDisplayIndexFromWindow());
    } else if (item == SETTINGS_FULLSCREEN) {
        Shell_exitFullScreen();
    }
    Shell_redisplay();
}

void goBack(SettingsScreen *self) {
    GameSession_savePreferences(self->session);
    // The same screen is reached from a menu and from a running game, and the session remembers
    // which way leads back.
    GameScreen_leave(self, self->session->settingsFromGame ? TRANSITION_BACK_TO_GAME : TRANSITION_BACK);
}

void menuAction(SettingsScreen *self, unsigned item) {
    if (item == SETTINGS_CONTROLS) {
        GameScreen_leave(self, TRANSITION_CONTROLS);
    } else if (item == SETTINGS_DONE) {
        goBack(self);
    } else {
        toggle(self, item);
    }
}

bool mouseDown(SettingsScreen *self, const MouseEvent &event) {
    // Only the height of the click counts, so a row can be hit beside its text. A click between or
    // outside the rows does nothing, and the selection stays where it was.
    if (std::optional<unsigned> item = ITEM_ROWS.rowAt(event.y)) {
        menuAction(self, *item);
    }
    return false;
}

bool keyDown(SettingsScreen *self, const KeyEvent &event) {
    return menuKeyDown(self, event, goBack);
}

bool actionDown(SettingsScreen *self, Atom action) {
    if (horizontalStepOf(action) == 0) {
        return menuActionDown(self, action, SETTINGS_ITEM_COUNT, menuAction, goBack);
    }
    // With two values to choose from, a step to either side flips the switch. On CONTROLS and DONE
    // it changes nothing, but still counts as handled.
    if (preferenceOf(self->selection) != nullptr) {
        toggle(self, self->selection);
    }
    return true;
}

bool confirmQuit(SettingsScreen *self) {
    if (!settingsCoverUnsavedLevels(self->session)) {
        return false;
    }
    goBack(self);
    return true;
}

void getMenuItemVertices(const SettingsScreen *self, TextWriter &writer) {
    for (unsigned item = 0; item < SETTINGS_ITEM_COUNT; item++) {
        const char *preference = preferenceOf(item);
        // The test for null keeps rows that are no switches away from the lookup. They get the
        // word for false, which formatting ignores because their line has no place for it.
        const bool enabled = preference != nullptr && GameSession_isEnabled(self->session, preference);
        // The longest lines, such as "FULLSCREEN: OFF", take 15 characters and the terminator.
        char line[32];
        snprintf_safe(line, sizeof(line), ITEMS[item].line,
                      enabled ? ITEMS[item].wordForTrue : ITEMS[item].wordForFalse);
        writer.menuItem(line, ITEM_ROWS.centerOf(item), itemColor(item == self->selection));
    }
}

bool draw(SettingsScreen *self) {
    drawMenu(self, [self](TextWriter &writer) { getMenuItemVertices(self, writer); });
    return true;
}

constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<keyDown>(EVENT_KEY_DOWN),
    on<draw>(EVENT_DRAW),
    on<confirmQuit>(EVENT_CONFIRM_QUIT),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
};

} // namespace

SettingsScreen *SettingsScreen_create(GameSession *session) {
    return createObject(SettingsScreen_init, session);
}

bool SettingsScreen_init(SettingsScreen *self, GameSession *session) {
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_ALL);
    self->dispose = SettingsScreen_dispose;
    self->activate = SettingsScreen_activate;
    self->deactivate = SettingsScreen_deactivate;
    self->selection = SETTINGS_CONTROLS;
    return true;
}

void SettingsScreen_dispose(TorvoObject *object) {
    GameScreen_dispose(object);
}

void SettingsScreen_activate(Screen *screen) {
    GameScreen_activate(screen);
}

void SettingsScreen_deactivate(Screen *screen) {
    GameScreen_deactivate(screen);
}

bool settingsCoverUnsavedLevels(const GameSession *session) {
    return session->testingLevel && session->settingsFromGame && session->editorDirty;
}
