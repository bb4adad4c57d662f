/*
 * Lays out the rows of the inspected block and edits that block directly through them. A press
 * either applies a row's click at once or starts a drag by setting the flag that the row's number
 * points to. Later drag events find their row by that flag rather than by the pointer's position,
 * and the release clears it. With no block there are no rows, so presses and drags then do
 * nothing.
 */
#include "game/editor/LevelEditorInspectorView.h"

#include "framework/core/utilities/SaturatingCast.h"
#include "framework/platform/shell/Shell.h"
#include "game/editor/InspectorRows.h"
#include "game/model/BlockKinds.h"
#include "game/screen/SharedResources.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// From the origin, in pixels.
constexpr float LINES_LEFT = 4;
constexpr float LINES_TOP = 24;
// The assertion below ties this to the height: 88 less the 24 above the lines leaves 64, which is
// four lines of 16.
constexpr unsigned LINE_COUNT = 4;
static_assert(INSPECTOR_HEIGHT == LINES_TOP + LINE_COUNT * SMALL_TEXT);

constexpr unsigned GRID_COLUMN_COUNT = 6;
constexpr float GRID_COLUMN_WIDTH = 20;

constexpr float PIXELS_PER_STEP = 8; // of the window, so that a drag feels the same at any scale

Point2D cornerOf(const LevelEditorInspectorView *self, const InspectorRow &row, unsigned field) {
    const unsigned column = field % GRID_COLUMN_COUNT;
    const unsigned line = row.line + field / GRID_COLUMN_COUNT;
    return {static_cast<float>(self->originX) + LINES_LEFT + static_cast<float>(column) * GRID_COLUMN_WIDTH,
            static_cast<float>(self->originY) + LINES_TOP + static_cast<float>(line) * SMALL_TEXT};
}

// Edges count. A field that is alone in its row takes the whole width.
bool isHit(const LevelEditorInspectorView *self, const InspectorRow &row, unsigned field, const MouseEvent &event) {
    const Point2D corner = cornerOf(self, row, field);
    const bool inColumn = row.fieldCount == 1 || (event.x >= corner.x && event.x <= corner.x + GRID_COLUMN_WIDTH);
    return inColumn && event.y >= corner.y && event.y <= corner.y + SMALL_TEXT;
}

// Tells only that the row's number is being dragged. In a grid the field must be compared with
// draggedIDIndex as well.
bool isDragged(const LevelEditorInspectorView *self, const InspectorRow &row) {
    return row.number != nullptr && self->*row.number->dragging;
}

// Places the anchor so that the number keeps its value until the pointer moves. A value of 3 steps
// pressed at window row 200 puts the anchor at 224, and dragging up to row 184 makes it (224 -
// 184) / 8 = 5.
void beginDrag(LevelEditorInspectorView *self, const DraggedNumber &number, unsigned field, float rawY) {
    const float steps = static_cast<float>(number.in(*self->block, field)) / static_cast<float>(number.stepSize);
    self->*number.dragging = true;
    self->draggedIDIndex = field;
    self->dragAnchorY = std::round(rawY) + steps * PIXELS_PER_STEP;
}

void continueDrag(const LevelEditorInspectorView *self, const DraggedNumber &number, float rawY) {
    const float height = self->dragAnchorY - rawY;
    // At a height of 15 pixels the quotient is 1.875. Rounding after the division gives 2 steps,
    // while rounding only the pixels leaves the fraction for the cast to cut off, which gives 1.
    const float steps = number.roundsDown ? std::round(height) / PIXELS_PER_STEP : std::round(height / PIXELS_PER_STEP);
    // The limits apply to steps before the multiplication, so the result is a multiple of the step
    // size however far the pointer goes. The anchor doesn't move at a limit, so the number changes
    // again only once the pointer is back within range.
    number.in(*self->block, self->draggedIDIndex) =
        std::clamp(saturatingCast<int>(steps), number.fewestSteps, number.mostSteps) * number.stepSize;
}

// False for a heading, which leaves the edge that it shares to the next row.
bool press(LevelEditorInspectorView *self, const InspectorRow &row, unsigned field, float rawY) {
    if (row.click != nullptr) {
        row.click(*self->block);
    } else if (row.number != nullptr) {
        beginDrag(self, *row.number, field, rawY);
    } else {
        return false;
    }
    return true;
}

// Needs a block, which the draw function checks for.
void getTextVertices(const LevelEditorInspectorView *self, TextWriter &writer) {
    const Point2D top = {static_cast<float>(self->originX) + SIDEBAR_WIDTH / 2.0f, static_cast<float>(self->originY)};
    writer.text(blockKindOf(self->block->type).name, top, ANCHOR_TOP, SMALL_TEXT);
    for (const InspectorRow &row : inspectorRowsOf(self->block)) {
        for (unsigned field = 0; field < row.fieldCount; field++) {
            writeValue(writer, row.describe(*self->block, field), cornerOf(self, row, field),
                       isDragged(self, row) && field == self->draggedIDIndex);
        }
    }
}

} // namespace

LevelEditorInspectorView *LevelEditorInspectorView_create(LevelEditorScreen *owner, ResourceManager *resourceManager,
                                                          int originX, int originY) {
    return createObject(LevelEditorInspectorView_init, owner, resourceManager, originX, originY);
}

bool LevelEditorInspectorView_init(LevelEditorInspectorView *self, LevelEditorScreen *owner,
                                   ResourceManager *resourceManager, int originX, int originY) {
    *self = {};
    TorvoObject_init(self);
    // Set after the base has been initialised, so that disposal comes here first and the buffers
    // and the font are given back.
    self->dispose = LevelEditorInspectorView_dispose;
    self->owner = owner;
    self->resourceManager = resourceManager;
    self->font = FONT.reference(resourceManager);
    self->buffers = QuadBuffers_generate();
    self->originX = originX;
    self->originY = originY;
    return true;
}

void LevelEditorInspectorView_dispose(TorvoObject *object) {
    auto *self = static_cast<LevelEditorInspectorView *>(object);
    QuadBuffers_delete(self->buffers);
    FONT.release(self->resourceManager);
    // The base goes last, since the lines above still read the object's fields.
    TorvoObject_dispose(self);
}

bool LevelEditorInspectorView_mouseDown(LevelEditorInspectorView *self, const MouseEvent &event) {
    for (const InspectorRow &row : inspectorRowsOf(self->block)) {
        for (unsigned field = 0; field < row.fieldCount; field++) {
            // Neighbouring rows share an edge, and the first that accepts the press wins. A
            // heading refuses it, so the search goes on to the row beneath.
            if (isHit(self, row, field, event) && press(self, row, field, event.rawY)) {
                Shell_redisplay();
                return true;
            }
        }
    }
    return false;
}

bool LevelEditorInspectorView_mouseDragged(LevelEditorInspectorView *self, const MouseEvent &event) {
    for (const InspectorRow &row : inspectorRowsOf(self->block)) {
        // The pointer may have left the row or the whole inspector by now, so only the flag
        // decides which number follows it.
        if (isDragged(self, row)) {
            continueDrag(self, *row.number, event.rawY);
            Shell_redisplay();
            return true;
        }
    }
    return false;
}

bool LevelEditorInspectorView_mouseUp(LevelEditorInspectorView *self) {
    // The flags are cleared without asking the block, so a drag ends properly even if the block
    // has been taken away meanwhile. Stopping at the first is enough, as no two are set together.
    for (bool *dragging : {&self->draggingIDs, &self->draggingDelay, &self->draggingOnPeriod, &self->draggingOffPeriod,
                           &self->draggingSpeed}) {
        if (std::exchange(*dragging, false)) {
            Shell_redisplay();
            return true;
        }
    }
    return false;
}

void LevelEditorInspectorView_draw(const LevelEditorInspectorView *self) {
    if (self->block != nullptr) {
        drawText(self->buffers, self->font, [self](TextWriter &writer) { getTextVertices(self, writer); });
    }
}
