#pragma once

#include "framework/core/object/TorvoObject.h"
#include "framework/platform/graphics/GLTexture.h"
#include "framework/platform/graphics/Vertices.h"

#include <cstddef>

struct HashTable;

// Named rectangles within one texture. Nothing here calls OpenGL, except by disposing a texture that the atlas owns.
struct GLTextureAtlas : TorvoObject {
    char *textureName; // the resource that describes its texture; null unless it was read from metadata
    bool textureNameOwned;
    GLTexture *texture;
    bool textureOwned;
    HashTable *entries; // each an array of four floats: left, right, bottom, top
};

GLTextureAtlas *GLTextureAtlas_create();
bool GLTextureAtlas_init(GLTextureAtlas *self);
void GLTextureAtlas_dispose(TorvoObject *object);

// The "gltextureatlas" metadata. A read that fails gives null or false, and leaves nothing to dispose.
GLTextureAtlas *GLTextureAtlas_deserialize(DeserializationContext *context);
bool GLTextureAtlas_loadSerializedData(GLTextureAtlas *self, DeserializationContext *context);
void GLTextureAtlas_serialize(const GLTextureAtlas *self, SerializationContext *context);

// `texture` must not be the one that the atlas already owns.
void GLTextureAtlas_setTexture(GLTextureAtlas *self, GLTexture *texture, bool takeOwnership);

// The caller frees the array; the keys stay the atlas's.
const char **GLTextureAtlas_getKeys(const GLTextureAtlas *self, size_t *outCount);
bool GLTextureAtlas_hasKey(const GLTextureAtlas *self, const char *key);
void GLTextureAtlas_setEntry(GLTextureAtlas *self, const char *key, TextureRect entry);
bool GLTextureAtlas_removeEntry(GLTextureAtlas *self, const char *key);

// All zero for a key that is absent.
TextureRect GLTextureAtlas_lookup(const GLTextureAtlas *self, const char *key);

// Replaces a width or a height of INFINITY by the one that keeps the entry's shape, and both by its size in texels.
// Until the atlas has a texture with an image, they come back as they were given.
Point2D GLTextureAtlas_getEntryDimensions(const GLTextureAtlas *self, const char *key, float width, float height);

// One quad, placed so that `relativeOrigin` (0 to 1 across its size) lies at `offset`. It is written from element 0 of
// the arrays and added to the counts. Each of the four may be null, so one pass can count what the next one fills.
// `indexType` is GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT or GL_UNSIGNED_INT. Nothing is allocated.
void GLTextureAtlas_getVertices(const GLTextureAtlas *self, const char *key, Point2D offset, Point2D relativeOrigin,
                                Point2D size, GLenum indexType, unsigned baseIndex, TexturedVertex *vertices,
                                void *indexes, unsigned *ioVertexCount, unsigned *ioIndexCount);
void GLTextureAtlas_getVerticesWithColor(const GLTextureAtlas *self, const char *key, Point2D offset,
                                         Point2D relativeOrigin, Point2D size, const ColorRGBA *color, GLenum indexType,
                                         unsigned baseIndex, ColoredTexturedVertex *vertices, void *indexes,
                                         unsigned *ioVertexCount, unsigned *ioIndexCount);
