/*
 * Lets the author drag the water level and speed, and writes their labels. The press stores an
 * anchor, and each move computes the value afresh from the anchor and the pointer, so no rounding
 * errors build up. The two flags choose the value to change and the label to mark until
 * endWaterDrag clears them.
 */
#include "game/editor/WaterControls.h"

#include "game/editor/Label.h"
#include "game/editor/LevelEditorScreen.h"
#include "game/model/AuthoringLimits.h"

#include <cmath>

namespace {

constexpr unsigned LEVEL_ROW = 0;
// For each pixel of the window; the level takes steps of 1.
constexpr auto SPEED_STEP = static_cast<float>(WATER_SPEED_STEP);

constexpr float LABEL_LEFT = SIDEBAR_LEFT + 5;
constexpr float LEVEL_LABEL_TOP = WATER_ROWS.top;
// Puts the bottom of the text on the bottom edge of the last row.
constexpr float SPEED_LABEL_TOP = WATER_ROWS.topOf(WATER_ROWS.count) - SMALL_TEXT;

} // namespace

void beginWaterDrag(LevelEditorScreen *self, const MouseEvent &event) {
    const LevelModel *level = editedLevel(self);
    self->draggingWaterLevel = WATER_ROWS.rowAt(event.y) == LEVEL_ROW;
    self->draggingWaterSpeed = !self->draggingWaterLevel;
    const float steps = self->draggingWaterLevel ? level->waterLevel : level->waterSpeed / SPEED_STEP;
    // Pressed at 400 with a level of 30, the anchor is 430; dragging up to 390 gives 430 - 390 =
    // 40. The speed is first divided into steps, so one pixel changes it by one SPEED_STEP.
    self->dragAnchorY = std::round(event.rawY) + steps;
}

void continueWaterDrag(LevelEditorScreen *self, const MouseEvent &event) {
    LevelModel *level = editedLevel(self);
    // By way of an integer, so that a label never reads "-0".
    const auto steps = static_cast<float>(std::lround(self->dragAnchorY - event.rawY));
    if (self->draggingWaterLevel) {
        level->waterLevel = steps;
    } else {
        level->waterSpeed = steps * SPEED_STEP;
    }
    self->session->editorDirty = true;
}

void endWaterDrag(LevelEditorScreen *self) {
    self->draggingWaterLevel = false;
    self->draggingWaterSpeed = false;
}

void writeWaterLabels(const LevelEditorScreen *self, TextWriter &writer) {
    const LevelModel *level = editedLevel(self);
    writeValue(writer, formatLabel("WLvl: %.0f", level->waterLevel), {LABEL_LEFT, LEVEL_LABEL_TOP},
               self->draggingWaterLevel);
    writeValue(writer, formatLabel("WSpd: %.3f", level->waterSpeed), {LABEL_LEFT, SPEED_LABEL_TOP},
               self->draggingWaterSpeed);
}
