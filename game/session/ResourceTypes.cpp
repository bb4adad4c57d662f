/*
 * Gives a resource manager the functions that load and unload five types of resource. The manager
 * is also passed to each of them as its context, so that a loader can reference what its own
 * resource is built on: a font needs an atlas, an atlas a texture, and a texture an image. The
 * image is held only for the upload, while atlases and textures stay referenced until the resource
 * that uses them is unloaded.
 */
#include "game/session/ResourceTypes.h"

#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/audio/VorbisAudioIO.h"
#include "framework/platform/graphics/GLBitmapFont.h"
#include "framework/platform/graphics/PNGImageIO.h"
#include "game/session/ResourceNames.h"

#include <cstdio>

namespace {

// `failureFormat` takes the name and the status.
template <typename Resource>
Resource *readMetadata(const char *name, Resource *(*deserialize)(DeserializationContext *),
                       const char *failureFormat) {
    JSONDeserializationContext *context = JSONDeserializationContext_createWithFile(name);
    // Disposes the context on every way out, yet late enough for the status to be read after the
    // deserializing.
    ScopeGuard disposer([context] { disposeObject(context); });
    if (context->status != SERIALIZATION_ERROR_OK) {
        fprintf(stderr, "Error: Couldn't load %s as a json file (error %d)\n", name, context->status);
        return nullptr;
    }
    Resource *resource = deserialize(context);
    if (resource == nullptr) {
        fprintf(stderr, failureFormat, name, context->status);
    }
    return resource;
}

// The manager deals in untyped pointers, so `typeName` must be a type whose loader gives a
// `Resource`.
template <typename Resource>
Resource *reference(void *manager, const char *typeName, const char *name) {
    return static_cast<Resource *>(
        ResourceManager_referenceResource(static_cast<ResourceManager *>(manager), typeName, name));
}

void release(void *manager, const char *typeName, const char *name) {
    ResourceManager_releaseResource(static_cast<ResourceManager *>(manager), typeName, name);
}

// Gives `resource` the one reference to what it is drawn from, which it keeps until it is unloaded. Without that, the
// resource is disposed: the dependency's own loader has said why.
template <typename Resource, typename Dependency>
Resource *holdDependency(Resource *resource, void *manager, const char *typeName, const char *name,
                         void (*attach)(Resource *, Dependency *, bool takeOwnership)) {
    // The matching release is in the unload function of the resource, which must use the same type
    // and name.
    auto *dependency = reference<Dependency>(manager, typeName, name);
    if (dependency == nullptr) {
        disposeObject(resource);
        return nullptr;
    }
    // False leaves the dependency with the manager. Other resources may share it, so this one must
    // not dispose it.
    attach(resource, dependency, false);
    return resource;
}

uint32_t bytesPerTexel(const GLTexture &texture) {
    // A packed type holds a whole texel in one 16-bit value, whatever its format: RGBA with four
    // bits a channel takes 2 bytes, not 4.
    if (texture.bitmapDataType != GL_UNSIGNED_BYTE) {
        return sizeof(GLushort); // the packed types
    }
    switch (texture.bitmapDataFormat) {
    case GL_RGBA:
        return 4;
    case GL_RGB:
        return 3;
    case GL_LUMINANCE_ALPHA:
        return 2;
    default:
        return 1;
    }
}

// OpenGL would read past the end of an image with smaller pixels than the texture's, such as one saved without alpha.
bool uploadImage(GLTexture *texture, void *manager) {
    const auto *image = reference<BitmapImage>(manager, RESOURCE_TYPE_PNG_FLIP, texture->imageName);
    if (image == nullptr) {
        return false;
    }
    // An RGB image of 3 bytes a pixel is refused for a GL_RGBA texture of unsigned bytes, which
    // needs 4.
    const bool fits = bytesPerPixel(image->pixelFormat) >= bytesPerTexel(*texture);
    if (fits) {
        texture->setImage(texture, 0, image->width, image->height, image->bytesPerRow, image->pixels);
    }
    // The reference ends here whether or not the image fitted, so each successful reference has
    // its release.
    release(manager, RESOURCE_TYPE_PNG_FLIP, texture->imageName);
    return fits;
}

} // namespace

// Each load function is paired with the unload function that casts back to the same type. A
// mismatch would compile, since both sides see only void pointers.
void addResourceTypes(ResourceManager *manager) {
    ResourceManager_addTypeHandler(manager, RESOURCE_TYPE_PNG_FLIP, loadPNGFlip, unloadPNG, manager);
    ResourceManager_addTypeHandler(manager, RESOURCE_TYPE_TEXTURE, loadTexture, unloadTexture, manager);
    ResourceManager_addTypeHandler(manager, RESOURCE_TYPE_TEXTURE_ATLAS, loadTextureAtlas, unloadTextureAtlas, manager);
    ResourceManager_addTypeHandler(manager, RESOURCE_TYPE_BITMAP_FONT, loadBitmapFont, unloadBitmapFont, manager);
    ResourceManager_addTypeHandler(manager, RESOURCE_TYPE_VORBIS, loadOggVorbis, unloadOggVorbis, manager);
}

// The rows come bottom-up because OpenGL takes the first row of an image as the lowest.
void *loadPNGFlip(const char *name, void *) {
    return PNGImageIO_loadPNGFile(name, IMAGE_PIXEL_FORMAT_FROM_FILE, true);
}

void unloadPNG(void *resource, void *) {
    disposeObject(static_cast<BitmapImage *>(resource));
}

void *loadTexture(const char *name, void *context) {
    GLTexture *texture =
        readMetadata(name, GLTexture_deserialize, "Error: Couldn't load %s as a texture metadata file (error %d)\n");
    if (texture == nullptr) {
        return nullptr;
    }
    if (!uploadImage(texture, context)) {
        // Covers an image that did not load and one whose pixels are too small. The name belongs
        // to the texture, so it is printed before the texture is disposed.
        fprintf(stderr, "Error: Couldn't load %s as a png file\n", texture->imageName);
        disposeObject(texture);
        return nullptr;
    }
    return texture;
}

void unloadTexture(void *resource, void *) {
    disposeObject(static_cast<GLTexture *>(resource));
}

// The metadata names the texture, which is referenced only once the atlas itself has been read. A
// failure at either step gives null.
void *loadTextureAtlas(const char *name, void *context) {
    GLTextureAtlas *atlas =
        readMetadata(name, GLTextureAtlas_deserialize, "Error: Couldn't load %s as a texture atlas file (error %d)\n");
    return atlas != nullptr
               ? holdDependency(atlas, context, RESOURCE_TYPE_TEXTURE, atlas->textureName, GLTextureAtlas_setTexture)
               : nullptr;
}

void unloadTextureAtlas(void *resource, void *context) {
    auto *atlas = static_cast<GLTextureAtlas *>(resource);
    // The name belongs to the atlas, so the release has to come before the disposal.
    release(context, RESOURCE_TYPE_TEXTURE, atlas->textureName);
    disposeObject(atlas);
}

// Referencing the atlas loads its texture in turn if need be, so one call can bring in the whole
// chain.
void *loadBitmapFont(const char *name, void *context) {
    GLBitmapFont *font =
        readMetadata(name, GLBitmapFont_deserialize, "Error: Couldn't load %s as a font metadata file (error %d)\n");
    return font != nullptr ? holdDependency(font, context, RESOURCE_TYPE_TEXTURE_ATLAS, font->atlasName,
                                            GLBitmapFont_setTextureAtlas)
                           : nullptr;
}

void unloadBitmapFont(void *resource, void *context) {
    auto *font = static_cast<GLBitmapFont *>(resource);
    // Only the atlas is released here, again while the font still holds its name. The texture is
    // the atlas's to release.
    release(context, RESOURCE_TYPE_TEXTURE_ATLAS, font->atlasName);
    disposeObject(font);
}

// A sound is built on no other resource, so neither this nor its unloading needs the manager.
void *loadOggVorbis(const char *name, void *) {
    return VorbisAudioIO_loadOggVorbisFile(name);
}

void unloadOggVorbis(void *resource, void *) {
    disposeObject(static_cast<PCMAudio *>(resource));
}
