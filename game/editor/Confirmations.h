#pragma once

// The questions that the editor asks before any of the author's work is thrown away.

#include "game/screen/QuadWriter.h"
#include "game/screen/ScreenEvents.h"

struct LevelEditorScreen;

enum LevelEditorConfirmation : uint32_t {
    LEVEL_EDITOR_CONFIRMATION_NONE,
    LEVEL_EDITOR_CONFIRMATION_SAVE_CHANGES,
    LEVEL_EDITOR_CONFIRMATION_SAVE_BEFORE_QUIT,
    LEVEL_EDITOR_CONFIRMATION_REVERT,
    LEVEL_EDITOR_CONFIRMATION_DELETE_LEVEL,
};

bool isAsking(const LevelEditorScreen *self);

// Replaces any question that is open. The highlight starts on the answer that loses nothing.
void openConfirmation(LevelEditorScreen *self, LevelEditorConfirmation confirmation);

// These three need an open question. An answer closes it, and may leave the screen or end the program.
void stepAnswer(LevelEditorScreen *self, int step);
void confirmAction(LevelEditorScreen *self, unsigned answer);
void pressConfirmation(LevelEditorScreen *self, const MouseEvent &event);

void getConfirmationVertices(const LevelEditorScreen *self, TextWriter &writer);
