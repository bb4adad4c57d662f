/*
 * Decides which menu items can be chosen, performs them and draws their rows with the warnings
 * above. Presses and steps pass through checks for a busy mouse and a disabled item before they
 * reach menuAction or showLevel. Deleting, reverting and leaving with unsaved changes only open a
 * confirmation here. The state lives in the screen and its session, where editorDirty decides
 * whether SAVE and REVERT are enabled and whether DONE has to ask.
 */
#include "game/editor/LevelMenu.h"

#include "game/editor/Label.h"
#include "game/editor/LevelEditorScreen.h"
#include "game/editor/WorkingCopy.h"

#include <functional>

namespace {

// The level's row has no fixed name.
constexpr const char *ITEM_NAMES[LEVEL_EDITOR_MENU_ITEM_COUNT] = {
    nullptr, "ADD LEVEL", "DELETE LEVEL", "TEST LEVEL", "SAVE", "REVERT", "DONE",
};

constexpr float SAVE_WARNING_Y = 310; // two lines
constexpr float POWERUP_WARNING_Y = 342;

// The level's row, TEST LEVEL and DONE are enabled in every state, so the highlight has somewhere
// to go whatever else is disabled.
bool isEnabled(const LevelEditorScreen *self, unsigned item) {
    switch (item) {
    case LEVEL_EDITOR_MENU_ADD_LEVEL:
        return self->levelSet->levelCount < LEVEL_COUNT_MAX;
    case LEVEL_EDITOR_MENU_DELETE_LEVEL:
        // The last level has to stay: editedLevel needs one to point to, and showLevel clamps to
        // levelCount - 1, which would wrap at zero.
        return self->levelSet->levelCount > 1;
    case LEVEL_EDITOR_MENU_SAVE:
    case LEVEL_EDITOR_MENU_REVERT:
        return self->session->editorDirty;
    default:
        return true;
    }
}

void addLevel(LevelEditorScreen *self) {
    // The new level goes right after the current one and must be in the set before showLevel
    // clamps the index. From level 3 of 5, the label then reads "Level 4/6".
    LevelSetModel_addLevelAtIndex(self->levelSet, LevelModel_create(), self->levelIndex + 1);
    self->session->editorDirty = true;
    showLevel(self, self->levelIndex + 1);
}

// Hands the session the working copy itself, so unsaved changes are part of the test. The start
// index is also where revertWorkingCopy returns to.
void testLevel(LevelEditorScreen *self) {
    self->session->playLevelSet = self->levelSet;
    self->session->startLevelIndex = self->levelIndex;
    self->session->testingLevel = true;
    GameScreen_leave(self, TRANSITION_TEST_LEVEL);
}

// DONE first ends reordering and stays on the screen; it takes a second DONE to leave, or to be
// asked about unsaved changes.
void finish(LevelEditorScreen *self) {
    if (self->reorderingLevels) {
        self->reorderingLevels = false;
    } else if (self->session->editorDirty) {
        openConfirmation(self, LEVEL_EDITOR_CONFIRMATION_SAVE_CHANGES);
    } else {
        GameScreen_leave(self, TRANSITION_BACK);
    }
}

// -1 or 1 over an arrow of the level's row, and 0 over the words between them.
int arrowAt(const LevelEditorScreen *self, float x) {
    // Must match the words that writeLevelRow puts between its arrows, since their width sets
    // where the arrows begin.
    const Label words = formatLabel("Level %u/%u", self->levelIndex + 1, self->levelSet->levelCount);
    const float halfWidth = textWidth(self->font, words.text, SMALL_TEXT) / 2;
    // Each comparison counts as 0 or 1. With a half width of 40, a press 50 right of the center
    // gives 1 - 0 = 1, 50 left gives 0 - 1 = -1, and 10 to either side gives 0.
    return (x > SIDEBAR_CENTER_X + halfWidth) - (x < SIDEBAR_CENTER_X - halfWidth);
}

void writeCentered(TextWriter &writer, const char *text, float y, ColorRGBA color) {
    writer.text(text, {SIDEBAR_CENTER_X, y}, ANCHOR_CENTER, SMALL_TEXT, color);
}

void writeLevelRow(const LevelEditorScreen *self, TextWriter &writer) {
    const Label label = formatLabel("< Level %u/%u >", self->levelIndex + 1, self->levelSet->levelCount);
    const bool selected = self->menuSelection == LEVEL_EDITOR_MENU_LEVEL;
    writeCentered(writer, label.text, LEVEL_MENU_ROWS.centerOf(LEVEL_EDITOR_MENU_LEVEL),
                  selected && self->reorderingLevels ? COLOR_RED : itemColor(selected));
}

void writeWarnings(const LevelEditorScreen *self, TextWriter &writer) {
    if (self->saveFailed) {
        writeCentered(writer, "The set could", SAVE_WARNING_Y, COLOR_RED);
        writeCentered(writer, "not be saved", SAVE_WARNING_Y + SMALL_TEXT, COLOR_RED);
    }
    if (self->tooManyPowerups) {
        writeCentered(writer, "Too many powerups", POWERUP_WARNING_Y, COLOR_RED);
    }
}

} // namespace

void menuAction(LevelEditorScreen *self, unsigned item) {
    // Set before the action, because adding and saving go on to revalidate the highlight and may
    // move it elsewhere.
    self->menuSelection = item;
    Shell_redisplay();
    switch (item) {
    case LEVEL_EDITOR_MENU_LEVEL:
        self->reorderingLevels = !self->reorderingLevels;
        break;
    case LEVEL_EDITOR_MENU_ADD_LEVEL:
        addLevel(self);
        // The level just added may have been the last that fits, which disables the highlighted
        // ADD LEVEL.
        revalidateMenu(self);
        break;
    case LEVEL_EDITOR_MENU_DELETE_LEVEL:
        openConfirmation(self, LEVEL_EDITOR_CONFIRMATION_DELETE_LEVEL);
        break;
    case LEVEL_EDITOR_MENU_TEST_LEVEL:
        testLevel(self);
        break;
    case LEVEL_EDITOR_MENU_SAVE:
        saveWorkingCopy(self);
        // A successful save clears editorDirty and so disables SAVE; after a failed one the item
        // stays enabled for another try.
        revalidateMenu(self);
        break;
    case LEVEL_EDITOR_MENU_REVERT:
        openConfirmation(self, LEVEL_EDITOR_CONFIRMATION_REVERT);
        break;
    default:
        finish(self);
        break;
    }
}

void chooseMenuItem(LevelEditorScreen *self, unsigned item) {
    if (!isMouseBusy(self) && isEnabled(self, item)) {
        menuAction(self, item);
    }
}

void menuBack(LevelEditorScreen *self) {
    if (isAsking(self)) {
        confirmAction(self, ANSWER_CANCEL);
    } else {
        chooseMenuItem(self, LEVEL_EDITOR_MENU_DONE);
    }
}

void stepLevel(LevelEditorScreen *self, int step) {
    const unsigned neighbor = self->levelIndex + step; // before the first level, it wraps to far beyond the last
    // At index 0, a step of -1 gives 4294967295, and at index 4 of 5 a step of 1 gives 5; the one
    // comparison with the count stops both.
    if (self->menuSelection != LEVEL_EDITOR_MENU_LEVEL || isMouseBusy(self) || neighbor >= self->levelSet->levelCount) {
        return;
    }
    if (self->reorderingLevels) {
        // Swapping and then showing the neighbor's index keeps the same level in view: level 3
        // moved one step on becomes level 4 and is still the one being edited.
        LevelSetModel_swapLevels(self->levelSet, self->levelIndex, neighbor);
        self->session->editorDirty = true;
    }
    showLevel(self, neighbor);
}

void stepMenuSelection(LevelEditorScreen *self, int step) {
    // While reordering, the highlight does not step away, since stepLevel works only with the
    // level's row highlighted.
    if (self->reorderingLevels || isMouseBusy(self)) {
        return;
    }
    self->menuSelection =
        stepSelection(self->menuSelection, step, LEVEL_EDITOR_MENU_ITEM_COUNT, std::bind_front(isEnabled, self));
    Shell_redisplay();
}

void revalidateMenu(LevelEditorScreen *self) {
    self->menuSelection =
        revalidateSelection(self->menuSelection, LEVEL_EDITOR_MENU_ITEM_COUNT, std::bind_front(isEnabled, self));
}

void pressLevelMenu(LevelEditorScreen *self, const MouseEvent &event) {
    const std::optional<unsigned> item = LEVEL_MENU_ROWS.rowAt(event.y);
    if (const int step = item == LEVEL_EDITOR_MENU_LEVEL ? arrowAt(self, event.x) : 0) {
        // An arrow press has to highlight the row first, or stepLevel would ignore it. A press on
        // the words between the arrows gives step 0 and falls through to toggle reordering.
        self->menuSelection = LEVEL_EDITOR_MENU_LEVEL;
        stepLevel(self, step);
    } else if (item) {
        chooseMenuItem(self, *item);
    }
}

void getMenuItemVertices(const LevelEditorScreen *self, TextWriter &writer) {
    writeLevelRow(self, writer);
    // Starts after the level's row, whose entry in ITEM_NAMES is null.
    for (unsigned item = LEVEL_EDITOR_MENU_ADD_LEVEL; item < LEVEL_EDITOR_MENU_ITEM_COUNT; item++) {
        writeCentered(writer, ITEM_NAMES[item], LEVEL_MENU_ROWS.centerOf(item),
                      itemColor(item == self->menuSelection, isEnabled(self, item)));
    }
    writeWarnings(self, writer);
}
