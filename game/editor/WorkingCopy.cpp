/*
 * Manages the level set being edited, from opening to saving, reverting and closing. Opening,
 * reverting and closing go through replaceWorkingCopy, which drops the old set and the unsaved
 * mark together.
 */
#include "game/editor/WorkingCopy.h"

#include "game/editor/LevelEditorScreen.h"

#include <algorithm>
#include <utility>

namespace {

void deselectPlacedBlock(LevelEditorScreen *self) {
    if (inspectsPlacedBlock(self)) {
        self->inspector->block = nullptr;
    }
}

void clearUnsavedMark(LevelEditorScreen *self) {
    self->session->editorDirty = false;
    self->saveFailed = false;
}

void replaceWorkingCopy(LevelEditorScreen *self, LevelSetModel *levelSet) {
    // Must come before the old set is disposed: an inspected block lies inside it, and the pointer
    // would dangle.
    deselectPlacedBlock(self);
    disposeObject(std::exchange(self->levelSet, levelSet));
    clearUnsavedMark(self);
}

LevelSetModel *copyOfSavedSet(const GameSession *session) {
    return LevelSetModel_copy(session->levelSets[session->selectedLevelSetIndex]);
}

} // namespace

void openWorkingCopy(LevelEditorScreen *self) {
    replaceWorkingCopy(self, copyOfSavedSet(self->session));
    self->view = LevelEditorView_create(self, self->session->resourceManager);
    showLevel(self, 0);
}

void closeWorkingCopy(LevelEditorScreen *self) {
    replaceWorkingCopy(self, nullptr);
    disposeObject(std::exchange(self->view, nullptr));
}

bool saveWorkingCopy(LevelEditorScreen *self) {
    GameSession *session = self->session;
    // The session gets a copy of its own, so later edits do not reach the saved set. If the
    // replacement fails, that copy is disposed here and the working copy stays marked as unsaved.
    LevelSetModel *copy = LevelSetModel_copy(self->levelSet);
    if (copy == nullptr || !GameSession_replaceLevelSetAtIndex(session, session->selectedLevelSetIndex, copy)) {
        disposeObject(copy);
        self->saveFailed = true;
        Shell_systemBeep();
        return false;
    }
    clearUnsavedMark(self);
    return true;
}

void revertWorkingCopy(LevelEditorScreen *self) {
    replaceWorkingCopy(self, copyOfSavedSet(self->session));
    showLevel(self, self->session->startLevelIndex);
}

void showLevel(LevelEditorScreen *self, unsigned index) {
    // Index 7 in a set of 5 shows index 4. The set must have at least one level.
    self->levelIndex = std::min(index, self->levelSet->levelCount - 1);
    deselectPlacedBlock(self);
    Shell_redisplay();
}
