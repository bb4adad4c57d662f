/*
 * Keeps a table from names to rectangles in texture coordinates, reads and writes it as metadata,
 * and turns an entry into the vertices and indexes of one quad. A rectangle is stored as four
 * floats by position, and setting, looking up and serializing all depend on the same order.
 * Reading metadata sets only the texture's name, so a texture has to be supplied separately before
 * entry sizes can be worked out in texels. Both vertex functions share one template and differ
 * only in whether a color goes into the vertices.
 */
#include "framework/platform/graphics/GLTextureAtlas.h"

#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"
#include "framework/core/serialization/DeserializationContext.h"
#include "framework/core/serialization/SerializationContext.h"
#include "framework/platform/graphics/Quads.h"

#include <cfloat>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint16_t FORMAT_VERSION = 1;

// Does not look for errors itself: readAtlas checks the context's status after the last entry.
// Braces evaluate from left to right, so the sides are read in the order in which writeEntry
// writes them.
TextureRect readEntry(DeserializationContext *context, const char *key) {
    context->beginStructure(context, key);
    TextureRect entry = {.left = context->readFloat(context, "left"),
                         .right = context->readFloat(context, "right"),
                         .bottom = context->readFloat(context, "bottom"),
                         .top = context->readFloat(context, "top")};
    context->endStructure(context);
    return entry;
}

// Expects an atlas fresh from GLTextureAtlas_init. On false it may already hold a name and some
// entries, so the caller has to dispose it.
bool readAtlas(GLTextureAtlas *self, DeserializationContext *context) {
    context->beginStructure(context, "gltextureatlas");
    uint16_t version = context->readUInt16(context, "format_version");
    // A version that could not be read means nothing, so the status comes first. Version 2 is
    // refused here, while 0 and 1 go on.
    if (context->status == SERIALIZATION_ERROR_OK && version > FORMAT_VERSION) {
        return false;
    }
    const char *textureName = context->readString(context, "texture_name");
    size_t entryCount = context->beginDictionary(context, "entries");
    // Has to come before strdup and the loop, which would otherwise work with the results of
    // failed reads.
    if (context->status != SERIALIZATION_ERROR_OK) {
        return false;
    }
    self->textureName = strdup(textureName);
    self->textureNameOwned = true;

    for (size_t index = 0; index < entryCount; index++) {
        const char *key = context->readNextDictionaryKey(context);
        if (key == nullptr) {
            return false;
        }
        GLTextureAtlas_setEntry(self, key, readEntry(context, key));
    }
    context->endDictionary(context);
    context->endStructure(context);
    // Also catches failures inside the entries, whose values were stored unchecked.
    return context->status == SERIALIZATION_ERROR_OK;
}

// Reverses GLTextureAtlas_setEntry, and needs an array of at least four floats.
TextureRect rectOf(const DataValue *entry) {
    const DataValue *sides = valueGetArray(entry)->values;
    return {valueGetFloat(&sides[0]), valueGetFloat(&sides[1]), valueGetFloat(&sides[2]), valueGetFloat(&sides[3])};
}

void writeEntry(SerializationContext *context, const char *key, TextureRect entry) {
    context->beginStructure(context, key);
    context->writeFloat(context, "left", entry.left);
    context->writeFloat(context, "right", entry.right);
    context->writeFloat(context, "bottom", entry.bottom);
    context->writeFloat(context, "top", entry.top);
    context->endStructure(context);
}

// Corners go bottom left, bottom right, top right, top left, the order that writeQuadIndexes
// counts on. With offset.x 100, size.x 10 and relativeOrigin.x 0.5 the quad runs from x = 95 to
// 105. An absent key still gives a quad of full size, with all its texture coordinates zero.
template <typename Vertex>
void writeVertices(const GLTextureAtlas *self, const char *key, Point2D offset, Point2D relativeOrigin, Point2D size,
                   const ColorRGBA *color, Vertex *vertices) {
    if (vertices == nullptr) {
        return;
    }
    TextureRect entry = GLTextureAtlas_lookup(self, key);
    float left = offset.x - size.x * relativeOrigin.x;
    float right = (1.0f - relativeOrigin.x) * size.x + offset.x;
    float bottom = offset.y - size.y * relativeOrigin.y;
    float top = (1.0f - relativeOrigin.y) * size.y + offset.y;
    setVertex(vertices[0], {left, bottom, entry.left, entry.bottom}, color);
    setVertex(vertices[1], {right, bottom, entry.right, entry.bottom}, color);
    setVertex(vertices[2], {right, top, entry.right, entry.top}, color);
    setVertex(vertices[3], {left, top, entry.left, entry.top}, color);
}

} // namespace

GLTextureAtlas *GLTextureAtlas_create() {
    return createObject(GLTextureAtlas_init);
}

// Overwrites whatever `self` held without releasing it. Clearing first leaves both ownership flags
// false, so disposing a new atlas frees no name and no texture.
bool GLTextureAtlas_init(GLTextureAtlas *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = GLTextureAtlas_dispose;
    self->entries = hashCreate();
    return true;
}

void GLTextureAtlas_dispose(TorvoObject *object) {
    auto *self = static_cast<GLTextureAtlas *>(object);
    if (self->textureNameOwned) {
        free(self->textureName);
    }
    // Disposes the texture if the atlas owns it, and leaves a borrowed one alone.
    GLTextureAtlas_setTexture(self, nullptr, false);
    hashDispose(self->entries);
    TorvoObject_dispose(self);
}

GLTextureAtlas *GLTextureAtlas_deserialize(DeserializationContext *context) {
    return createObject(GLTextureAtlas_loadSerializedData, context);
}

// Reads into a local atlas, so a failure leaves `self` untouched. On success the plain copy hands
// the name and the table over to `self`, which is why the local one is not disposed then. Earlier
// contents of `self` are not released.
bool GLTextureAtlas_loadSerializedData(GLTextureAtlas *self, DeserializationContext *context) {
    GLTextureAtlas atlas;
    GLTextureAtlas_init(&atlas);
    if (!readAtlas(&atlas, context)) {
        GLTextureAtlas_dispose(&atlas);
        return false;
    }
    *self = atlas;
    return true;
}

void GLTextureAtlas_serialize(const GLTextureAtlas *self, SerializationContext *context) {
    context->beginStructure(context, "gltextureatlas");
    context->writeUInt16(context, "format_version", FORMAT_VERSION);
    context->writeString(context, "texture_name", self->textureName != nullptr ? self->textureName : "");
    context->beginDictionary(context, "entries");
    hashForEach(self->entries,
                [context](const char *key, const DataValue &entry) { writeEntry(context, key, rectOf(&entry)); });
    context->endDictionary(context);
    context->endStructure(context);
}

void GLTextureAtlas_setTexture(GLTextureAtlas *self, GLTexture *texture, bool takeOwnership) {
    // The old texture goes before the new one is stored, so passing the owned one again would keep
    // a pointer to a disposed object.
    if (self->textureOwned) {
        disposeObject(self->texture);
    }
    self->texture = texture;
    // Null is never marked as owned, whatever the caller asks.
    self->textureOwned = texture != nullptr && takeOwnership;
}

const char **GLTextureAtlas_getKeys(const GLTextureAtlas *self, size_t *outCount) {
    return hashGetKeys(self->entries, outCount);
}

bool GLTextureAtlas_hasKey(const GLTextureAtlas *self, const char *key) {
    return hashHas(self->entries, key);
}

void GLTextureAtlas_setEntry(GLTextureAtlas *self, const char *key, TextureRect entry) {
    DataArray *sides = arrayCreate();
    // rectOf reads these back by position, so the two must change together.
    for (float side : {entry.left, entry.right, entry.bottom, entry.top}) {
        arrayAppend(sides, valueCreateFloat(side));
    }
    hashSet(self->entries, key, valueCreateArray(sides, true, false));
}

bool GLTextureAtlas_removeEntry(GLTextureAtlas *self, const char *key) {
    return hashDelete(self->entries, key);
}

TextureRect GLTextureAtlas_lookup(const GLTextureAtlas *self, const char *key) {
    const DataValue *entry = hashGet(self->entries, key);
    return entry != nullptr ? rectOf(entry) : TextureRect{};
}

Point2D GLTextureAtlas_getEntryDimensions(const GLTextureAtlas *self, const char *key, float width, float height) {
    // Only INFINITY is greater than FLT_MAX; NaN counts as a given size.
    bool automaticWidth = width > FLT_MAX;
    bool automaticHeight = height > FLT_MAX;
    const GLTexture *texture = self->texture;
    bool hasImage = texture != nullptr && texture->pixelWidth != 0 && texture->pixelHeight != 0;
    if (!hasImage || (!automaticWidth && !automaticHeight)) {
        return {width, height};
    }

    TextureRect entry = GLTextureAtlas_lookup(self, key);
    float entryWidth = entry.right - entry.left;
    float entryHeight = entry.top - entry.bottom;
    auto pixelWidth = static_cast<float>(texture->pixelWidth);
    auto pixelHeight = static_cast<float>(texture->pixelHeight);
    // An entry 0.5 wide and 0.25 high in a texture of 256 by 128 gives 128 by 32.
    if (automaticWidth && automaticHeight) {
        return {entryWidth * pixelWidth, entryHeight * pixelHeight};
    }
    // At height 64 the same entry gets the width 0.5 * 64 / 0.25 * 256 / 128 = 256. The texture's
    // own proportions enter because coordinates are relative to each of its sides.
    if (automaticWidth) {
        return {entryWidth * height / entryHeight * pixelWidth / pixelHeight, height};
    }
    // At width 64 it gets the height 0.25 * 64 / 0.5 * 128 / 256 = 16.
    return {width, entryHeight * width / entryWidth * pixelHeight / pixelWidth};
}

void GLTextureAtlas_getVertices(const GLTextureAtlas *self, const char *key, Point2D offset, Point2D relativeOrigin,
                                Point2D size, GLenum indexType, unsigned baseIndex, TexturedVertex *vertices,
                                void *indexes, unsigned *ioVertexCount, unsigned *ioIndexCount) {
    // The null color is never read: setVertex ignores it for this vertex type.
    writeVertices(self, key, offset, relativeOrigin, size, nullptr, vertices);
    writeQuadIndexes(indexes, indexType, baseIndex, 1);
    countQuads(1, ioVertexCount, ioIndexCount);
}

void GLTextureAtlas_getVerticesWithColor(const GLTextureAtlas *self, const char *key, Point2D offset,
                                         Point2D relativeOrigin, Point2D size, const ColorRGBA *color, GLenum indexType,
                                         unsigned baseIndex, ColoredTexturedVertex *vertices, void *indexes,
                                         unsigned *ioVertexCount, unsigned *ioIndexCount) {
    // `color` is dereferenced for each corner, so it may be null only when `vertices` is.
    writeVertices(self, key, offset, relativeOrigin, size, color, vertices);
    writeQuadIndexes(indexes, indexType, baseIndex, 1);
    countQuads(1, ioVertexCount, ioIndexCount);
}
