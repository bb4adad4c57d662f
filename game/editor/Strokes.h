#pragma once

// What the tools do on the grid. A stroke lasts from the press to the release, and changes the level only then.

#include "game/model/LevelModel.h"
#include "game/screen/ScreenEvents.h"

struct LevelEditorScreen;

// The index of the cell nearest to the pointer.
uint32_t cellAt(const MouseEvent &event);

// Selects the cell's block or begins a stroke, as the tool has it.
void pressGrid(LevelEditorScreen *self, uint32_t cell);
// Takes the stroke on to the cell.
void applyDrag(LevelEditorScreen *self, uint32_t cell);
void endStroke(LevelEditorScreen *self);

// The index of the first powerup on the tile, or -1.
int getPowerupIndexByLocation(const LevelModel *level, int col, int row);
