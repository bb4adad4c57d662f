#pragma once

#include "framework/platform/application/ResourceManager.h"
#include "framework/platform/graphics/GLBitmapFont.h"
#include "game/session/ResourceNames.h"

// A resource's type and file, together with what a reference to it gives.
template <typename Type>
struct Resource {
    const char *typeName;
    const char *name;

    // Null when it cannot be loaded; releasing it all the same does no harm.
    Type *reference(ResourceManager *manager) const {
        return static_cast<Type *>(ResourceManager_referenceResource(manager, typeName, name));
    }
    void release(ResourceManager *manager) const { ResourceManager_releaseResource(manager, typeName, name); }
};

// The game does not start without these three, so a screen's references to them never fail.
inline constexpr Resource<GLBitmapFont> FONT = {RESOURCE_TYPE_BITMAP_FONT, FONT_FILE};
inline constexpr Resource<GLTextureAtlas> SPRITE_ATLAS = {RESOURCE_TYPE_TEXTURE_ATLAS, SPRITE_ATLAS_FILE};
inline constexpr Resource<GLTexture> SPRITE_TEXTURE = {RESOURCE_TYPE_TEXTURE, SPRITE_TEXTURE_FILE};
