#pragma once

#include "game/editor/Confirmations.h"
#include "game/editor/LevelEditorInspectorView.h"
#include "game/editor/LevelEditorView.h"
#include "game/editor/Palette.h"
#include "game/screen/GameScreen.h"

// Edits a copy of the session's selected level set: the level on the left, and in the sidebar the palette, the
// inspector, the water values and the level menu. The session and the set's file change only when the author saves.
struct LevelEditorScreen : GameScreen {
    LevelEditorView *view;               // owned while a set is open
    LevelEditorInspectorView *inspector; // owned; shows `blockToPlace`, a block of the edited level, or nothing
    LevelSetModel *levelSet;             // the working copy; owned, and kept through a test play
    GLTexture *spriteTexture;
    GLTextureAtlas *spriteAtlas;
    uint32_t menuSelection; // a LevelEditorMenuItem
    uint32_t levelIndex;
    uint32_t confirmationSelection; // an Answer
    LevelEditorTool tool;
    LevelEditorItem item;
    bool reorderingLevels; // changing level takes the current one along

    // At most one drag or stroke is in progress.
    bool draggingWaterLevel;
    bool draggingWaterSpeed;
    bool draggingInspector;
    float dragAnchorY; // the window row at which the dragged water value would be 0
    bool stroking;

    Block blockToPlace; // empty during a stroke that erases blocks
    bool strokeErasesPowerups;
    uint32_t strokeLastCell; // for a rectangle, its first corner

    // A stroke paints on these copies, which replace the level's own when it ends.
    Block strokeBlocks[LEVEL_CELL_COUNT];
    uint32_t strokePowerupCount;
    Powerup strokePowerups[POWERUP_COUNT_MAX];

    bool tooManyPowerups; // the last stroke had to leave some out
    LevelEditorConfirmation confirmation;
    bool saveFailed; // the last attempt to save did, and the changes are still unsaved
};

LevelEditorScreen *LevelEditorScreen_create(GameSession *session);
bool LevelEditorScreen_init(LevelEditorScreen *self, GameSession *session);
void LevelEditorScreen_dispose(TorvoObject *object);
void LevelEditorScreen_activate(Screen *screen);
void LevelEditorScreen_deactivate(Screen *screen);

inline LevelModel *editedLevel(const LevelEditorScreen *self) {
    return self->levelSet->levels[self->levelIndex];
}

// A stroke or a drag is in progress. The menu waits for it, so that it ends in the level where it began.
inline bool isMouseBusy(const LevelEditorScreen *self) {
    return self->stroking || self->draggingWaterLevel || self->draggingWaterSpeed || self->draggingInspector;
}

inline bool inspectsPlacedBlock(const LevelEditorScreen *self) {
    return self->inspector->block != nullptr && self->inspector->block != &self->blockToPlace;
}
