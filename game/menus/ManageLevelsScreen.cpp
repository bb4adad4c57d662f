/*
 * Lets the player add, edit, delete, rename, copy, import and export level sets. NEW, IMPORT and
 * DONE act at once; the other items first set choosingSet, and a row of the list on the right then
 * names the set they apply to. Two selections are kept, one for the items and one for the list,
 * and the row after the last set stands for CANCEL. The renaming and confirmingDelete flags are
 * further steps within choosingSet, so code that tells the steps apart must test them first.
 * returnToMenu clears all three flags and is the common way back to the items.
 */
#include "game/menus/ManageLevelsScreen.h"

#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/SafeStrings.h"
#include "game/model/LevelFileIO.h"
#include "game/screen/FittedText.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// A set's title is its name, which exportSet also offers as the file name, hence the extension.
constexpr char NEW_SET_TITLE[] = "untitled.lvl";
constexpr unsigned DIALOG_PATH_SIZE = 4096;

constexpr const char *ITEM_NAMES[MANAGE_LEVELS_ITEM_COUNT] = {"NEW",       "EDIT",   "DELETE", "RENAME",
                                                              "DUPLICATE", "IMPORT", "EXPORT", "DONE"};
constexpr MenuRows ITEM_ROWS = {112, LARGE_TEXT, MANAGE_LEVELS_ITEM_COUNT};
constexpr float ITEM_CENTER_X = 160;

constexpr float MARGIN = 4;
constexpr float LIST_LEFT = 360; // a press further left is on the items' side
constexpr float LIST_CENTER_X = 480;
constexpr float LIST_WIDTH = FRAME_WIDTH - MARGIN - LIST_LEFT;

// Built anew on each call, because adding or deleting a set changes the number of rows.
MenuRows setRows(const ManageLevelsScreen *self) {
    return {MARGIN, SMALL_TEXT, self->session->levelSetCount};
}

// The line below the list, which holds CANCEL or the question before a delete.
AnswerLine lastLine(const ManageLevelsScreen *self) {
    // With four sets the list ends at MARGIN plus four rows and this line starts at five, so a gap
    // of nearly one row sets it apart.
    const float top = SMALL_TEXT * static_cast<float>(self->session->levelSetCount + 1);
    return {"Confirm delete? ", ANSWER_NO + 1, LIST_CENTER_X, top, SMALL_TEXT};
}

// The band is one row high and starts MARGIN above the text. With the text at 90 and a row of 18,
// it takes presses from 86 to 104.
bool isOnLastLine(const ManageLevelsScreen *self, float y) {
    const float top = lastLine(self).top - MARGIN;
    return y >= top && y <= top + SMALL_TEXT;
}

// Items that add a set need room for one more, and items that change or export one need a set
// beyond the built-in ones. DONE is enabled in every state, so a step through the items has
// somewhere to land.
bool isItemEnabled(const ManageLevelsScreen *self, unsigned item) {
    switch (item) {
    case MANAGE_LEVELS_NEW:
    case MANAGE_LEVELS_DUPLICATE:
    case MANAGE_LEVELS_IMPORT:
        return self->session->levelSetCount < LEVEL_SET_COUNT_MAX;
    case MANAGE_LEVELS_EDIT:
    case MANAGE_LEVELS_DELETE:
    case MANAGE_LEVELS_RENAME:
    case MANAGE_LEVELS_EXPORT:
        return self->session->levelSetCount > BUILT_IN_LEVEL_SET_COUNT;
    default:
        return item == MANAGE_LEVELS_DONE;
    }
}

// `index` is a set's or CANCEL's. A built-in set can only be duplicated, and only if it could be read.
bool canChoose(const ManageLevelsScreen *self, unsigned index) {
    // CANCEL's index is levelSetCount, so it passes the first test without a look into levelSets,
    // where it would be out of range.
    return index >= BUILT_IN_LEVEL_SET_COUNT ||
           (self->menuSelection == MANAGE_LEVELS_DUPLICATE && self->session->levelSets[index] != nullptr);
}

void stepItem(ManageLevelsScreen *self, int step) {
    self->menuSelection =
        stepSelection(self->menuSelection, step, MANAGE_LEVELS_ITEM_COUNT, std::bind_front(isItemEnabled, self));
}

void stepSet(ManageLevelsScreen *self, int step) {
    // The extra row is CANCEL.
    self->setSelection =
        stepSelection(self->setSelection, step, self->session->levelSetCount + 1, std::bind_front(canChoose, self));
}

void clearMessage(ManageLevelsScreen *self) {
    self->message[0] = '\0';
}

// The text stays on the screen until clearMessage runs or another error replaces it. The attribute
// lets the compiler check the arguments against the format, which is parameter 2 because self is
// the first.
[[gnu::format(PRINTF_DIALECT, 2, 3)]] void showError(ManageLevelsScreen *self, const char *format, ...) {
    Shell_systemBeep();
    va_list arguments;
    va_start(arguments, format);
    vsnprintf_safe(self->message, sizeof(self->message), format, arguments);
    va_end(arguments);
}

// Ends whatever was under way. The list may have changed, and with it the items that are enabled.
void returnToMenu(ManageLevelsScreen *self) {
    self->choosingSet = false;
    self->renaming = false;
    self->confirmingDelete = false;
    // The highlighted item may just have become disabled: deleting the last set of the player's
    // own disables DELETE, and adding the last one that fits disables NEW.
    self->menuSelection =
        revalidateSelection(self->menuSelection, MANAGE_LEVELS_ITEM_COUNT, std::bind_front(isItemEnabled, self));
    Shell_redisplay();
}

// The dialog has had the release of whatever opened it.
void returnFromDialog(ManageLevelsScreen *self) {
    InputController_releaseAllActions(self->inputController);
    returnToMenu(self);
}

// Takes the set over.
void addSet(ManageLevelsScreen *self, LevelSetModel *levelSet) {
    if (!GameSession_addLevelSet(self->session, levelSet)) {
        // The message has to be written before the set is disposed of, since it uses the set's
        // name.
        showError(self, "Error: Couldn't save %s", levelSet->name);
        disposeObject(levelSet);
    }
}

void addNewSet(ManageLevelsScreen *self) {
    LevelSetModel *levelSet = LevelSetModel_create(NEW_SET_TITLE);
    // A new set starts with one level instead of none.
    LevelSetModel_addLevelAtIndex(levelSet, LevelModel_create(), 0);
    addSet(self, levelSet);
}

void importSet(ManageLevelsScreen *self) {
    char path[DIALOG_PATH_SIZE];
    // Cancelling the dialog is not an error, so it leaves any earlier message standing.
    if (!Shell_openFileDialog(nullptr, path, sizeof(path))) {
        return;
    }
    if (LevelSetModel *levelSet = LevelFileIO_createLevelSetFromFile(path, nullptr)) {
        // Cleared before addSet, which may write an error of its own that has to stay visible.
        clearMessage(self);
        addSet(self, levelSet);
    } else {
        showError(self, "Error: Couldn't load %s as a level file", path);
    }
}

void exportSet(ManageLevelsScreen *self, const LevelSetModel *levelSet) {
    char path[DIALOG_PATH_SIZE];
    // The set is written only if the dialog gave a path, so cancelling ends quietly and a failed
    // write is reported.
    if (Shell_saveFileDialog(nullptr, levelSet->name, path, sizeof(path)) &&
        !LevelFileIO_writeLevelSetToFile(levelSet, path)) {
        showError(self, "Error: Couldn't save %s to %s", levelSet->name, path);
    }
}

// Keeps the row from last time if the current item still allows it. Otherwise it starts at CANCEL
// and steps on to a row that can be chosen. That happens when the list has shrunk, when CANCEL was
// highlighted last, or when the row is a built-in set and the item is not DUPLICATE.
void beginChoosing(ManageLevelsScreen *self) {
    const unsigned cancel = self->session->levelSetCount;
    if (self->setSelection >= cancel || !canChoose(self, self->setSelection)) {
        self->setSelection = cancel;
        stepSet(self, 1);
    }
    self->choosingSet = true;
    clearMessage(self);
    Shell_redisplay();
}

void menuAction(ManageLevelsScreen *self, unsigned item) {
    // The items are out of reach while a set is being chosen. The second test is for the mouse,
    // which can press a disabled item that the highlight would skip.
    if (self->choosingSet || !isItemEnabled(self, item)) {
        return;
    }
    self->menuSelection = item;
    switch (item) {
    case MANAGE_LEVELS_NEW:
        addNewSet(self);
        return returnToMenu(self);
    case MANAGE_LEVELS_IMPORT:
        importSet(self);
        // The dialog may have swallowed a key release, so this path lets go of all actions as
        // well, which NEW has no need to do.
        return returnFromDialog(self);
    case MANAGE_LEVELS_DONE:
        clearMessage(self);
        return GameScreen_leave(self, TRANSITION_BACK);
    default:
        return beginChoosing(self);
    }
}

// An empty title keeps the old one.
void confirmTitle(ManageLevelsScreen *self) {
    if (self->titleBuffer[0] != '\0') {
        LevelSetModel *levelSet = self->session->levelSets[self->setSelection];
        // The set owns its name as heap memory, so the old one is freed and replaced by a fresh
        // copy. titleBuffer is separate storage and stays valid throughout.
        free(levelSet->name);
        levelSet->name = duplicateText(self->titleBuffer);
        // Called once the new name is in place. If it fails, the new title stays in memory and the
        // message shows it.
        if (!GameSession_levelSetNameUpdated(self->session, self->setSelection)) {
            showError(self, "Error: Couldn't save the title %s", levelSet->name);
        }
    }
    returnToMenu(self);
}

// Deleting the last row leaves setSelection on CANCEL's new index: with five sets, row 4 goes and
// the count becomes 4. beginChoosing deals with that the next time.
void answerDelete(ManageLevelsScreen *self) {
    if (self->deleteAnswerYes) {
        GameSession_deleteLevelSet(self->session, self->setSelection);
    }
    returnToMenu(self);
}

// Carries out the item picked earlier on the set at setSelection, which levelSetAction has just
// checked with canChoose. DELETE and RENAME merely open a further step here; answerDelete and
// confirmTitle finish them.
void applyItemToChosenSet(ManageLevelsScreen *self) {
    const LevelSetModel *levelSet = self->session->levelSets[self->setSelection];
    switch (self->menuSelection) {
    case MANAGE_LEVELS_EDIT:
        // The choice is passed on through the session, which the main menu reads too. The flags
        // stay set on leaving and are cleared when this screen is activated again.
        self->session->selectedLevelSetIndex = self->setSelection;
        return GameScreen_leave(self, TRANSITION_EDIT_LEVEL);
    case MANAGE_LEVELS_DELETE:
        // The answer starts at no, so pressing the same button twice does not delete the set.
        self->deleteAnswerYes = false;
        self->confirmingDelete = true;
        return Shell_redisplay();
    case MANAGE_LEVELS_RENAME:
        // Typing works on a copy, so giving up the rename leaves the set's own name untouched.
        strncpy_safe(self->titleBuffer, levelSet->name, sizeof(self->titleBuffer));
        self->renaming = true;
        return Shell_redisplay();
    case MANAGE_LEVELS_DUPLICATE:
        addSet(self, LevelSetModel_copy(levelSet));
        return returnToMenu(self);
    case MANAGE_LEVELS_EXPORT:
        exportSet(self, levelSet);
        return returnFromDialog(self);
    }
}

// `index` is a set's or CANCEL's.
void levelSetAction(ManageLevelsScreen *self, unsigned index) {
    // During a rename the current item is RENAME, so a press on a built-in set stops here and does
    // not confirm the title.
    if (!canChoose(self, index)) {
        return;
    }
    // Also gives up a rename that is under way, since it comes before that test.
    if (index == self->session->levelSetCount) {
        returnToMenu(self);
    } else if (self->renaming) {
        confirmTitle(self); // of the set being renamed, whichever row was pressed
    } else {
        self->setSelection = index;
        applyItemToChosenSet(self);
    }
}

// Goes back one stage at a time: first out of choosing, renaming or confirming, and from the items
// out of the screen.
void goBack(ManageLevelsScreen *self) {
    if (self->choosingSet) {
        returnToMenu(self);
    } else {
        menuAction(self, MANAGE_LEVELS_DONE);
    }
}

void pressInMenu(ManageLevelsScreen *self, const MouseEvent &event) {
    // rowAt looks at y alone, so x must be tested too, or a press on the list would set off the
    // item level with it.
    if (std::optional<unsigned> item = ITEM_ROWS.rowAt(event.y); item && event.x < LIST_LEFT) {
        menuAction(self, *item);
    }
}

void pressWhileChoosing(ManageLevelsScreen *self, const MouseEvent &event) {
    // A press on the items' side counts as CANCEL, and so does one on the last line, even during a
    // rename, when the word is not drawn there.
    if (event.x < LIST_LEFT || isOnLastLine(self, event.y)) {
        levelSetAction(self, self->session->levelSetCount);
    } else if (std::optional<unsigned> index = setRows(self).rowAt(event.y)) {
        levelSetAction(self, *index);
    }
}

// Takes just a press on one of the two answers. Any other press is ignored and the question stays,
// unlike in pressWhileChoosing.
void pressWhileConfirming(ManageLevelsScreen *self, const MouseEvent &event) {
    const std::optional<Answer> answer = answerAt(self->font, lastLine(self), event.x);
    if (answer && isOnLastLine(self, event.y)) {
        self->deleteAnswerYes = answer == ANSWER_YES;
        answerDelete(self);
    }
}

bool mouseDown(ManageLevelsScreen *self, const MouseEvent &event) {
    // Tested before choosingSet, which is still true while the question is shown.
    if (self->confirmingDelete) {
        pressWhileConfirming(self, event);
    } else if (self->choosingSet) {
        pressWhileChoosing(self, event);
    } else {
        pressInMenu(self, event);
    }
    return false;
}

// Edits at the end of the text only: with "ab" in the buffer, "c" goes to index 2 and the
// terminator to index 3. titleBuffer must therefore hold LEVEL_SET_TITLE_LENGTH_MAX characters and
// a terminator. Characters outside printable ASCII are dropped.
void editTitle(ManageLevelsScreen *self, const KeyEvent &event) {
    const size_t length = strlen(self->titleBuffer);
    const bool isPrintable = event.charCode >= ' ' && event.charCode <= '~';
    if (event.keyCode == KEY_CODE_BACKSPACE && length > 0) {
        self->titleBuffer[length - 1] = '\0';
    } else if (isPrintable && length < LEVEL_SET_TITLE_LENGTH_MAX) {
        self->titleBuffer[length] = static_cast<char>(event.charCode);
        self->titleBuffer[length + 1] = '\0';
    }
    Shell_redisplay();
}

bool keyDown(ManageLevelsScreen *self, const KeyEvent &event) {
    // Return and Escape are kept out of the title and handled as menu keys, so a rename can still
    // be ended from the keyboard.
    if (self->renaming && event.keyCode != KEY_CODE_RETURN && event.keyCode != KEY_CODE_ESCAPE) {
        editTitle(self, event);
        return false;
    }
    return menuKeyDown(self, event, goBack);
}

// While renaming or confirming, the highlight stays put, because setSelection says which set the
// new title or the deletion is for.
void moveHighlight(ManageLevelsScreen *self, int step) {
    if (!self->choosingSet) {
        stepItem(self, step);
    } else if (!self->renaming && !self->confirmingDelete) {
        stepSet(self, step);
    }
    Shell_redisplay();
}

void performHighlighted(ManageLevelsScreen *self) {
    // Comes first for the same reason as in mouseDown: otherwise the press would go to
    // levelSetAction and ask the question again.
    if (self->confirmingDelete) {
        answerDelete(self);
    } else if (self->choosingSet) {
        levelSetAction(self, self->setSelection);
    } else {
        menuAction(self, self->menuSelection);
    }
}

bool actionDown(ManageLevelsScreen *self, Atom action) {
    if (horizontalStepOf(action) != 0) {
        if (self->confirmingDelete) {
            // With two answers, a step either way means the other one.
            self->deleteAnswerYes = !self->deleteAnswerYes;
            Shell_redisplay();
        }
    } else if (int step = verticalStepOf(action)) {
        moveHighlight(self, step);
    } else if (isAction(action, ACTION_JUMP)) {
        performHighlighted(self);
    } else if (isAction(action, ACTION_ACTION)) {
        goBack(self);
    } else {
        return false;
    }
    return true;
}

// While a set is being chosen the items cannot be used, so they turn grey, apart from the one
// under way, which is red.
ColorRGBA colorOfItem(const ManageLevelsScreen *self, unsigned item) {
    const bool selected = item == self->menuSelection;
    if (self->choosingSet) {
        return selected ? COLOR_RED : COLOR_DISABLED;
    }
    return itemColor(selected, isItemEnabled(self, item));
}

// Centred, unless that would put its start where a press misses the list.
void writeTitle(const ManageLevelsScreen *self, TextWriter &writer, unsigned index) {
    const bool selected = index == self->setSelection;
    const bool typed = selected && self->renaming;
    // Red marks the set that is about to be renamed or deleted.
    const bool armed = typed || (selected && self->confirmingDelete);
    // During a rename the row shows the text typed so far, which the set itself does not have yet.
    const char *title = typed ? self->titleBuffer : GameSession_levelSetTitle(self->session, index);
    const FittedText fitted = fitText(self->font, title, SMALL_TEXT, LIST_WIDTH);
    // A title 200 wide is centred at 480 and starts at 380. One 276 wide would start at 342, so
    // its centre moves to 498 and it starts at 360.
    const float centerX = std::max(LIST_CENTER_X, LIST_LEFT + fitted.width / 2);
    writer.text(fitted.string, {centerX, setRows(self).topOf(index)}, ANCHOR_TOP, SMALL_TEXT,
                armed ? COLOR_RED : itemColor(selected, self->choosingSet && canChoose(self, index)));
}

void writeLastLine(const ManageLevelsScreen *self, TextWriter &writer) {
    const AnswerLine line = lastLine(self);
    // Shows the question while confirming and CANCEL while choosing. During a rename, or with no
    // choice under way, the line is empty.
    if (self->confirmingDelete) {
        writeAnswerLine(writer, line, self->deleteAnswerYes ? ANSWER_YES : ANSWER_NO);
    } else if (self->choosingSet && !self->renaming) {
        writer.text("CANCEL", {line.centerX, line.top}, ANCHOR_TOP, line.size,
                    itemColor(self->setSelection == self->session->levelSetCount));
    }
}

void getMenuItemVertices(const ManageLevelsScreen *self, TextWriter &writer) {
    for (unsigned item = 0; item < MANAGE_LEVELS_ITEM_COUNT; item++) {
        writer.text(ITEM_NAMES[item], {ITEM_CENTER_X, ITEM_ROWS.centerOf(item)}, ANCHOR_CENTER, LARGE_TEXT,
                    colorOfItem(self, item));
    }
    for (unsigned index = 0; index < self->session->levelSetCount; index++) {
        writeTitle(self, writer, index);
    }
    writeLastLine(self, writer);
    // The message may hold a long path, so it is cut to leave a margin on both sides.
    writer.text(fitText(self->font, self->message, SMALL_TEXT, FRAME_WIDTH - 2 * MARGIN).string,
                {MARGIN, FRAME_HEIGHT - MARGIN}, ANCHOR_BOTTOM_LEFT, SMALL_TEXT, COLOR_RED);
}

bool draw(ManageLevelsScreen *self) {
    drawMenu(self, [self](TextWriter &writer) { getMenuItemVertices(self, writer); });
    return true;
}

constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<keyDown>(EVENT_KEY_DOWN),
    on<draw>(EVENT_DRAW),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
};

} // namespace

ManageLevelsScreen *ManageLevelsScreen_create(GameSession *session) {
    return createObject(ManageLevelsScreen_init, session);
}

bool ManageLevelsScreen_init(ManageLevelsScreen *self, GameSession *session) {
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_ALL);
    self->dispose = ManageLevelsScreen_dispose;
    self->activate = ManageLevelsScreen_activate;
    self->deactivate = ManageLevelsScreen_deactivate;
    self->menuSelection = MANAGE_LEVELS_NEW;
    // May be a built-in set that the chosen item does not allow; beginChoosing corrects it before
    // the list is used.
    self->setSelection = 0;
    self->deleteAnswerYes = false;
    self->choosingSet = false;
    self->renaming = false;
    self->confirmingDelete = false;
    self->titleBuffer[0] = '\0';
    clearMessage(self);
    return true;
}

void ManageLevelsScreen_dispose(TorvoObject *object) {
    GameScreen_dispose(object);
}

void ManageLevelsScreen_activate(Screen *screen) {
    // After EDIT the screen comes back with choosingSet still set, and the list may have changed
    // meanwhile, so it starts afresh at the items with the highlight checked again.
    returnToMenu(static_cast<ManageLevelsScreen *>(screen));
    GameScreen_activate(screen);
}

void ManageLevelsScreen_deactivate(Screen *screen) {
    GameScreen_deactivate(screen);
}
