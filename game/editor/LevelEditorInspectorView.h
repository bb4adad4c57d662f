#pragma once

#include "framework/platform/application/ResourceManager.h"
#include "game/model/Block.h"
#include "game/screen/QuadWriter.h"
#include "game/screen/ScreenEvents.h"

struct LevelEditorScreen;

constexpr int INSPECTOR_HEIGHT = 88;

// Shows one block's name and properties, and changes them in place: a click for a choice, a vertical drag for a number.
struct LevelEditorInspectorView : TorvoObject {
    LevelEditorScreen *owner;         // not owned
    ResourceManager *resourceManager; // not owned
    GLBitmapFont *font;
    QuadBuffers buffers;

    // At most one is set.
    bool draggingIDs;
    bool draggingDelay;
    bool draggingOnPeriod;
    bool draggingOffPeriod;
    bool draggingSpeed;
    uint32_t draggedIDIndex; // which of a switchable block's IDs; otherwise 0
    float dragAnchorY;       // the window row at which the dragged number would be 0

    int originX, originY; // the top left corner
    Block *block;         // not owned; the editor sets it, or clears it to show nothing
};

LevelEditorInspectorView *LevelEditorInspectorView_create(LevelEditorScreen *owner, ResourceManager *resourceManager,
                                                          int originX, int originY);
bool LevelEditorInspectorView_init(LevelEditorInspectorView *self, LevelEditorScreen *owner,
                                   ResourceManager *resourceManager, int originX, int originY);
void LevelEditorInspectorView_dispose(TorvoObject *object);

// True, with a redraw requested, when the press hits a property, the drag sets a number, or the release ends a drag.
bool LevelEditorInspectorView_mouseDown(LevelEditorInspectorView *self, const MouseEvent &event);
bool LevelEditorInspectorView_mouseDragged(LevelEditorInspectorView *self, const MouseEvent &event);
bool LevelEditorInspectorView_mouseUp(LevelEditorInspectorView *self);

void LevelEditorInspectorView_draw(const LevelEditorInspectorView *self);
