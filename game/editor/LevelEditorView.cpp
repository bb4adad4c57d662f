/*
 * Turns the edited level into one batch of sprites each time the screen draws.
 * LevelEditorView_draw paints the background, then hands drawSprites a callback that writes
 * blocks, powerups, the player's start and the water, in that order. The view keeps no level data
 * of its own: it reads everything through its owner, which must therefore have a working copy
 * open.
 */
#include "game/editor/LevelEditorView.h"

#include "game/editor/LevelEditorScreen.h"
#include "game/model/BlockKinds.h"
#include "game/screen/LevelDrawing.h"
#include "game/screen/SharedResources.h"

namespace {

void writeContents(SpriteWriter &sprites, std::span<const Block> blocks, std::span<const Powerup> powerups) {
    for (const Block &block : blocks) {
        // Empty cells write no sprite, so the background shows through them.
        if (block.type != BLOCK_TYPE_EMPTY) {
            writeBlock(sprites, block, blockKindOf(block.type).spriteName);
        }
    }
    writePowerups(sprites, powerups);
}

void getLevelVertices(const LevelEditorView *self, SpriteWriter &sprites) {
    const LevelEditorScreen *editor = self->owner;
    const LevelModel *level = editedLevel(editor);
    // Until a stroke ends, the level's own arrays still hold the old contents, so the stroke's
    // copies are drawn in their place.
    if (editor->stroking) {
        writeContents(sprites, editor->strokeBlocks, std::span(editor->strokePowerups, editor->strokePowerupCount));
    } else {
        writeContents(sprites, level->blocks, std::span(level->powerups, level->powerupCount));
    }
    // Read from the level even during a stroke, because applyDrag writes the player's start there
    // directly and strokes have no copy of it.
    const PixelPoint start = {tileCenter(level->playerStartCol), tileCenter(level->playerStartRow)};
    sprites.sprite(PLAYER_START_SPRITE, rectAround(start));
    writeWater(sprites, level->waterLevel);
}

} // namespace

LevelEditorView *LevelEditorView_create(LevelEditorScreen *owner, ResourceManager *resourceManager) {
    return createObject(LevelEditorView_init, owner, resourceManager);
}

bool LevelEditorView_init(LevelEditorView *self, LevelEditorScreen *owner, ResourceManager *resourceManager) {
    TorvoObject_init(self);
    self->dispose = LevelEditorView_dispose;
    self->owner = owner;
    self->resourceManager = resourceManager;
    self->buffers = QuadBuffers_generate();
    self->spriteTexture = SPRITE_TEXTURE.reference(resourceManager);
    self->spriteAtlas = SPRITE_ATLAS.reference(resourceManager);
    return true;
}

// Gives back what init acquired, through the same resource manager, and leaves the base object for
// last.
void LevelEditorView_dispose(TorvoObject *object) {
    auto *self = static_cast<LevelEditorView *>(object);
    QuadBuffers_delete(self->buffers);
    SPRITE_TEXTURE.release(self->resourceManager);
    SPRITE_ATLAS.release(self->resourceManager);
    TorvoObject_dispose(self);
}

void LevelEditorView_draw(const LevelEditorView *self) {
    drawLevelBackground();
    drawSprites(self->buffers, self->spriteTexture, self->spriteAtlas,
                [self](SpriteWriter &sprites) { getLevelVertices(self, sprites); });
}
