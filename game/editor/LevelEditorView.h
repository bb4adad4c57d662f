#pragma once

#include "framework/platform/application/ResourceManager.h"
#include "game/screen/QuadWriter.h"

struct LevelEditorScreen;

inline constexpr char PLAYER_START_SPRITE[] = "player_front";

// Draws the edited level as it is stored, with every block in plain view, and with a stroke in progress already on it.
struct LevelEditorView : TorvoObject {
    LevelEditorScreen *owner;         // not owned
    ResourceManager *resourceManager; // not owned
    QuadBuffers buffers;
    GLTexture *spriteTexture;
    GLTextureAtlas *spriteAtlas;
};

LevelEditorView *LevelEditorView_create(LevelEditorScreen *owner, ResourceManager *resourceManager);
bool LevelEditorView_init(LevelEditorView *self, LevelEditorScreen *owner, ResourceManager *resourceManager);
void LevelEditorView_dispose(TorvoObject *object);

// Into a frame that has been begun.
void LevelEditorView_draw(const LevelEditorView *self);
