/*
 * Runs the title menu over a slowly drifting background picture. A press or an action either
 * performs an item, which mostly means leaving by a transition, or steps through the level sets
 * shown under PLAY. The chosen set is kept in the session, where other screens can read and change
 * it, while the highlighted item belongs to this screen. Each draw asks for the next one, so the
 * picture keeps moving and input needs no redisplay of its own. That loop stops while the game is
 * in the background, and foregrounded starts it again.
 */
#include "game/menus/MainMenuScreen.h"

#include "framework/core/utilities/SafeStrings.h"
#include "game/screen/FittedText.h"
#include "game/screen/SharedResources.h"

#include <cmath>

namespace {

constexpr Resource<GLTexture> SPLASH_BACKGROUND = {RESOURCE_TYPE_TEXTURE, "splash_background.json"};
constexpr Resource<GLTexture> SPLASH_TEXT = {RESOURCE_TYPE_TEXTURE, "splash_text.json"};

constexpr PixelRect TITLE_RECT = rectAt(64, 32, 512, 256);

// The background's top-left corner circles round a point above and to the left of the frame.
constexpr float BACKGROUND_SIZE = 1024;
constexpr float BACKGROUND_OPACITY = 0.1875f;
// With the radius below, the picture's left and top edges stay between -360 and -40, outside the
// frame, and its right and bottom edges between 664 and 984.
constexpr double DRIFT_CENTER = -200;
constexpr double DRIFT_RADIUS = 160;
// A full circle takes about 50 seconds.
constexpr double DRIFT_SPEED = 0.125; // radians a second

// The items from SETTINGS on must stay in the order of OTHER_ROWS, because a row there becomes an
// item by adding MAIN_MENU_SETTINGS: row 2 is item 3, ABOUT.
enum MainMenuItem : unsigned {
    MAIN_MENU_PLAY,
    MAIN_MENU_SETTINGS,
    MAIN_MENU_MANAGE_LEVELS,
    MAIN_MENU_ABOUT,
    MAIN_MENU_EXIT,
    MAIN_MENU_ITEM_COUNT,
};
constexpr const char *ITEM_NAMES[MAIN_MENU_ITEM_COUNT] = {"PLAY", "SETTINGS", "MANAGE LEVELS", "ABOUT", "EXIT"};

// The level set's row is tucked under PLAY, and takes the clicks where the two overlap.
constexpr MenuRows PLAY_ROW = {298, LARGE_TEXT, 1};
constexpr MenuRows LEVEL_SET_ROW = {326, SMALL_TEXT, 1};
// Four rows, for every item but PLAY.
constexpr MenuRows OTHER_ROWS = largeRowsEndingAt(LAST_MENU_ITEM_Y, MAIN_MENU_ITEM_COUNT - MAIN_MENU_SETTINGS);

// Null for a built-in set that could not be read.
LevelSetModel *chosenLevelSet(const GameSession *session) {
    return session->levelSets[session->selectedLevelSetIndex];
}

// Steps to unreadable sets as well: they are drawn as disabled, and startGame turns them down.
void stepLevelSet(GameSession *session, int step) {
    session->selectedLevelSetIndex = stepSelection(session->selectedLevelSetIndex, step, session->levelSetCount);
}

// Fills in the session's start settings before leaving: the chosen set, its first level, and
// testingLevel off, in case an earlier test left it on.
void startGame(MainMenuScreen *self) {
    GameSession *session = self->session;
    // There is nothing to play, so the menu stays up and a beep answers the press.
    if (chosenLevelSet(session) == nullptr) {
        Shell_systemBeep();
        return;
    }
    session->playLevelSet = chosenLevelSet(session);
    session->startLevelIndex = 0;
    session->testingLevel = false;
    GameScreen_leave(self, TRANSITION_START_GAME);
}

// The unused parameter gives it the form that menuKeyDown takes for going back, so on this screen
// going back ends the program.
void quit(MainMenuScreen *) {
    exit(EXIT_SUCCESS);
}

void menuAction(MainMenuScreen *self, unsigned item) {
    switch (item) {
    case MAIN_MENU_PLAY:
        return startGame(self);
    case MAIN_MENU_SETTINGS:
        return GameScreen_leave(self, TRANSITION_SETTINGS);
    case MAIN_MENU_MANAGE_LEVELS:
        return GameScreen_leave(self, TRANSITION_MANAGE_LEVELS);
    case MAIN_MENU_ABOUT:
        return GameScreen_leave(self, TRANSITION_ABOUT);
    case MAIN_MENU_EXIT:
        return quit(self);
    }
}

bool mouseDown(MainMenuScreen *self, const MouseEvent &event) {
    if (LEVEL_SET_ROW.rowAt(event.y)) {
        // A press left of the centre goes to the previous set and one to the right goes to the
        // next, matching the arrows drawn round the title.
        stepLevelSet(self->session, event.x < FRAME_CENTER_X ? -1 : 1);
    } else if (PLAY_ROW.rowAt(event.y)) {
        menuAction(self, MAIN_MENU_PLAY);
    } else if (std::optional<unsigned> row = OTHER_ROWS.rowAt(event.y)) {
        menuAction(self, MAIN_MENU_SETTINGS + *row);
    }
    return false;
}

bool keyDown(MainMenuScreen *self, const KeyEvent &event) {
    return menuKeyDown(self, event, quit);
}

bool actionDown(MainMenuScreen *self, Atom action) {
    // A sideways step counts as handled on every item, but changes the set just on PLAY, where the
    // arrows are shown.
    if (int sideways = horizontalStepOf(action)) {
        if (self->selection == MAIN_MENU_PLAY) {
            stepLevelSet(self->session, sideways);
        }
    } else if (int step = verticalStepOf(action)) {
        self->selection = stepSelection(self->selection, step, MAIN_MENU_ITEM_COUNT);
    } else if (isAction(action, ACTION_JUMP)) {
        menuAction(self, self->selection);
    } else {
        return false;
    }
    return true;
}

// While in the background draw asks for no further frame, so one has to be requested here to set
// the animation going again.
bool foregrounded(MainMenuScreen *) {
    Shell_redisplay();
    return true;
}

// Blending is on for this one quad and off again afterwards, so what is drawn next starts without
// it. The opacity goes in as the alpha of the colour.
void drawPicture(GLTexture *picture, PixelRect rect, float opacity) {
    if (picture == nullptr) {
        return;
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLTexture_activate(picture);
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, opacity);
    drawTexturedRect(rect, {0, 1, 0, 1});
    GLTexture_deactivate(picture);
    glDisable(GL_BLEND);
}

// Worked out from the time alone, so the speed does not depend on the frame rate. At time 0 the
// corner is at (-40, -200).
PixelRect backgroundRectAt(double time) {
    const double angle = DRIFT_SPEED * time;
    return rectAt(static_cast<float>(DRIFT_CENTER + DRIFT_RADIUS * cos(angle)),
                  static_cast<float>(DRIFT_CENTER + DRIFT_RADIUS * sin(angle)), BACKGROUND_SIZE, BACKGROUND_SIZE);
}

void writeItems(const MainMenuScreen *self, TextWriter &writer) {
    const GameSession *session = self->session;
    const bool onPlay = self->selection == MAIN_MENU_PLAY;
    // Holds 67 characters; the arrows and their spaces take 4, which leaves 63 for the title.
    char levelSetLine[68];
    snprintf_safe(levelSetLine, sizeof(levelSetLine), onPlay ? "< %s >" : "%s",
                  GameSession_levelSetTitle(session, session->selectedLevelSetIndex));

    writer.menuItem(ITEM_NAMES[MAIN_MENU_PLAY], PLAY_ROW.centerOf(0), itemColor(onPlay));
    // The title is cut to fit the frame, and its colour shows a set that could not be read as
    // disabled.
    writer.text(fitText(self->font, levelSetLine, SMALL_TEXT, FRAME_WIDTH).string,
                {FRAME_CENTER_X, LEVEL_SET_ROW.centerOf(0)}, ANCHOR_CENTER, SMALL_TEXT,
                itemColor(onPlay, chosenLevelSet(session) != nullptr));
    for (unsigned row = 0; row < OTHER_ROWS.count; row++) {
        const unsigned item = MAIN_MENU_SETTINGS + row;
        writer.menuItem(ITEM_NAMES[item], OTHER_ROWS.centerOf(row), itemColor(item == self->selection));
    }
}

bool draw(MainMenuScreen *self) {
    beginFrame();
    // Drawn from back to front: the faint background, then the title picture at full opacity, then
    // the text.
    drawPicture(self->splashBackground, backgroundRectAt(Shell_getCurrentTime()), BACKGROUND_OPACITY);
    drawPicture(self->splashText, TITLE_RECT, 1);
    drawText(self->buffers, self->font, [self](TextWriter &writer) { writeItems(self, writer); });
    if (!self->session->backgrounded) {
        Shell_redisplay();
    }
    return true;
}

constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<keyDown>(EVENT_KEY_DOWN),
    on<foregrounded>(EVENT_FOREGROUNDED),
    on<draw>(EVENT_DRAW),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
};

} // namespace

MainMenuScreen *MainMenuScreen_create(GameSession *session) {
    return createObject(MainMenuScreen_init, session);
}

bool MainMenuScreen_init(MainMenuScreen *self, GameSession *session) {
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_ALL);
    self->dispose = MainMenuScreen_dispose;
    self->activate = MainMenuScreen_activate;
    self->deactivate = MainMenuScreen_deactivate;
    self->selection = MAIN_MENU_PLAY;
    // Each reference taken here is given back by the matching release in MainMenuScreen_dispose.
    self->splashBackground = SPLASH_BACKGROUND.reference(session->resourceManager);
    self->splashText = SPLASH_TEXT.reference(session->resourceManager);
    return true;
}

void MainMenuScreen_dispose(TorvoObject *object) {
    auto *self = static_cast<MainMenuScreen *>(object);
    // The releases come before GameScreen_dispose because they still need the session held in
    // self. They run even for a picture that is null.
    SPLASH_BACKGROUND.release(self->session->resourceManager);
    SPLASH_TEXT.release(self->session->resourceManager);
    GameScreen_dispose(self);
}

void MainMenuScreen_activate(Screen *screen) {
    GameScreen_activate(screen);
}

void MainMenuScreen_deactivate(Screen *screen) {
    GameScreen_deactivate(screen);
}
