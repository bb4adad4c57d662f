/*
 * Receives the events of the level editor and passes each to the part of the editor that it
 * concerns. A mouse gesture is a stroke on the grid, a drag in the inspector or a drag of the
 * water controls, and the one begun by mouseDown gets all the drags until mouseUp ends it. An open
 * question takes the presses and the answers before anything beneath it. The working copy is
 * opened on activation and closed on deactivation, except around a test of the level, when it
 * stays open.
 */
#include "game/editor/LevelEditorScreen.h"

#include "game/editor/LevelMenu.h"
#include "game/editor/Strokes.h"
#include "game/editor/WaterControls.h"
#include "game/editor/WorkingCopy.h"
#include "game/screen/SharedResources.h"

namespace {

constexpr int INSPECTOR_TOP = 80;

bool pressInspector(LevelEditorScreen *self, const MouseEvent &event) {
    // Set even when the press hits no property, so that the rest of the gesture still belongs to
    // the inspector until the button is released.
    self->draggingInspector = true;
    if (!LevelEditorInspectorView_mouseDown(self->inspector, event)) {
        return false;
    }
    // Marked before the release, since a request to quit is only put to the author once there are unsaved changes.
    if (inspectsPlacedBlock(self)) {
        // An inspected block that isn't placed in the level is no part of the set, so changing it
        // leaves nothing to save.
        self->session->editorDirty = true;
    }
    return true;
}

// The view's own flag and the screen's are cleared together, or one of them would go on taking
// drags.
void releaseInspector(LevelEditorScreen *self) {
    LevelEditorInspectorView_mouseUp(self->inspector);
    self->draggingInspector = false;
}

// A new press or a request to quit ends a stroke or a drag in the same way, so that nothing of it is lost. When the
// window loses the mouse or goes into the background, the shell itself reports the release.
bool mouseUp(LevelEditorScreen *self) {
    if (!isMouseBusy(self)) {
        return false;
    }
    if (self->stroking) {
        endStroke(self);
    } else if (self->draggingInspector) {
        releaseInspector(self);
    } else {
        // Only the water drag is left here, since isMouseBusy has ruled out an idle mouse and the
        // other two gestures have been tested.
        endWaterDrag(self);
    }
    Shell_redisplay();
    return true;
}

bool mouseDown(LevelEditorScreen *self, const MouseEvent &event) {
    mouseUp(self);
    Shell_redisplay();

    // The regions are tried from here on in order and their edges count, so a press on a shared
    // edge goes to the one that is tested first. The palette alone has no limit on the right
    // within the sidebar's tests.
    const bool inSidebar = event.x >= SIDEBAR_LEFT && event.x <= FRAME_WIDTH;
    if (isAsking(self)) {
        pressConfirmation(self, event);
    } else if (inSidebar && event.y >= LEVEL_MENU_ROWS.top) {
        pressLevelMenu(self, event);
    } else if (event.x >= SIDEBAR_LEFT && event.y <= PALETTE_BOTTOM) {
        pressPalette(self, event);
    } else if (inSidebar && event.y >= INSPECTOR_TOP && event.y <= INSPECTOR_TOP + INSPECTOR_HEIGHT) {
        // The inspector's own answer is returned, so a press between its properties counts as
        // unhandled.
        return pressInspector(self, event);
    } else if (inSidebar && WATER_ROWS.rowAt(event.y)) {
        beginWaterDrag(self, event);
    } else if (event.x <= PLAYFIELD_WIDTH) {
        pressGrid(self, cellAt(event));
    } else {
        return false;
    }
    return true;
}

bool mouseDragged(LevelEditorScreen *self, const MouseEvent &event) {
    if (!isMouseBusy(self)) {
        return false;
    }
    if (self->draggingInspector) {
        // The view asks for a redraw itself when a number follows the drag, so this returns
        // without reaching the request below.
        return LevelEditorInspectorView_mouseDragged(self->inspector, event);
    }
    if (self->stroking) {
        applyDrag(self, cellAt(event));
    } else {
        continueWaterDrag(self, event);
    }
    Shell_redisplay();
    return true;
}

bool keyDown(LevelEditorScreen *self, const KeyEvent &event) {
    return menuKeyDown(self, event, menuBack);
}

bool actionDown(LevelEditorScreen *self, Atom action) {
    const bool asking = isAsking(self);
    // The step is 0 for an action that isn't horizontal, so the declaration serves as the test
    // too. The same goes for the vertical one.
    if (int across = horizontalStepOf(action)) {
        (asking ? stepAnswer : stepLevel)(self, across);
    } else if (int down = verticalStepOf(action)) {
        // While a question is open the action still counts as handled, but it must not move the
        // menu's highlight underneath.
        if (!asking) {
            stepMenuSelection(self, down);
        }
    } else if (isAction(action, ACTION_JUMP)) {
        if (asking) {
            confirmAction(self, self->confirmationSelection);
        } else {
            chooseMenuItem(self, self->menuSelection);
        }
    } else if (isAction(action, ACTION_ACTION)) {
        menuBack(self);
    } else {
        return false;
    }
    return true;
}

// Never handled: the walk back through the screens stops here, and only the author's answer ends the program.
bool confirmQuit(LevelEditorScreen *self) {
    mouseUp(self);
    // Opening the question a second time would put its highlight back to the start, so a repeated
    // request only beeps.
    if (self->confirmation == LEVEL_EDITOR_CONFIRMATION_SAVE_BEFORE_QUIT) {
        Shell_systemBeep();
    } else if (self->session->editorDirty) {
        openConfirmation(self, LEVEL_EDITOR_CONFIRMATION_SAVE_BEFORE_QUIT);
    }
    return false;
}

bool draw(LevelEditorScreen *self) {
    beginFrame();
    LevelEditorView_draw(self->view);
    LevelEditorInspectorView_draw(self->inspector);
    drawPalette(self);
    drawText(self->buffers, self->font, [self](TextWriter &writer) {
        getMenuItemVertices(self, writer);
        writeWaterLabels(self, writer);
    });
    // Drawn after everything else, so that the veil covers the editor and the question stands on
    // top of it.
    if (isAsking(self)) {
        drawVeil();
        drawText(self->buffers, self->font, [self](TextWriter &writer) { getConfirmationVertices(self, writer); });
    }
    return true;
}

// The table that joins events to the functions above. GameScreen_init is given it, and a function
// that isn't listed here isn't called for any event by that route.
constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<mouseUp>(EVENT_MOUSE_UP),
    on<mouseDragged>(EVENT_MOUSE_DRAGGED),
    on<keyDown>(EVENT_KEY_DOWN),
    on<draw>(EVENT_DRAW),
    on<confirmQuit>(EVENT_CONFIRM_QUIT),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
};

} // namespace

LevelEditorScreen *LevelEditorScreen_create(GameSession *session) {
    return createObject(LevelEditorScreen_init, session);
}

bool LevelEditorScreen_init(LevelEditorScreen *self, GameSession *session) {
    *self = {};
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_ALL);
    // These three are set after GameScreen_init, so that the editor's own functions are the ones
    // that stay. Each of them calls its GameScreen counterpart in turn.
    self->dispose = LevelEditorScreen_dispose;
    self->activate = LevelEditorScreen_activate;
    self->deactivate = LevelEditorScreen_deactivate;
    self->inspector = LevelEditorInspectorView_create(self, session->resourceManager, SIDEBAR_LEFT, INSPECTOR_TOP);
    self->spriteTexture = SPRITE_TEXTURE.reference(session->resourceManager);
    self->spriteAtlas = SPRITE_ATLAS.reference(session->resourceManager);
    self->tool = LEVEL_EDITOR_TOOL_PENCIL;
    chooseItem(self, itemOf(BLOCK_TYPE_STONE));
    return true;
}

void LevelEditorScreen_dispose(TorvoObject *object) {
    auto *self = static_cast<LevelEditorScreen *>(object);
    // The working copy is closed while the inspector and the session can still be used, and the
    // base is disposed of last because the releases read the session from it.
    closeWorkingCopy(self);
    SPRITE_TEXTURE.release(self->session->resourceManager);
    SPRITE_ATLAS.release(self->session->resourceManager);
    disposeObject(self->inspector);
    GameScreen_dispose(self);
}

void LevelEditorScreen_activate(Screen *screen) {
    auto *self = static_cast<LevelEditorScreen *>(screen);
    // Coming back from a test, the working copy is still open with the author's changes, and
    // opening it again would replace them. Clearing the flag makes the next ordinary visit open it
    // afresh.
    if (self->session->testingLevel) {
        self->session->testingLevel = false;
    } else {
        openWorkingCopy(self);
    }
    GameScreen_activate(self);
}

void LevelEditorScreen_deactivate(Screen *screen) {
    auto *self = static_cast<LevelEditorScreen *>(screen);
    GameScreen_deactivate(self);
    // The counterpart of the test in LevelEditorScreen_activate: the flag has to be set before the
    // screen is left for a test, or the working copy is closed here.
    if (!self->session->testingLevel) {
        closeWorkingCopy(self);
    }
}
