#pragma once

// The level's starting water level and its speed, each changed by dragging its label up or down.

#include "game/screen/Menu.h"
#include "game/screen/ScreenEvents.h"

struct LevelEditorScreen;

// The level, then the speed.
constexpr MenuRows WATER_ROWS = {260, 18, 2};

// The press must be on one of the rows.
void beginWaterDrag(LevelEditorScreen *self, const MouseEvent &event);
void continueWaterDrag(LevelEditorScreen *self, const MouseEvent &event);
void endWaterDrag(LevelEditorScreen *self);

void writeWaterLabels(const LevelEditorScreen *self, TextWriter &writer);
