#pragma once

#include "framework/core/object/TorvoObject.h"
#include "framework/platform/graphics/GLTextureAtlas.h"

#include <cstddef>
#include <cstdint>

// The font has printable ASCII, and skips every other byte.
constexpr char GLBITMAPFONT_FIRST_CHARACTER = ' ';
constexpr char GLBITMAPFONT_LAST_CHARACTER = '~';
constexpr size_t GLBITMAPFONT_CHARACTER_COUNT = GLBITMAPFONT_LAST_CHARACTER - GLBITMAPFONT_FIRST_CHARACTER + 1;

// As a string's length: it ends at its terminator.
constexpr size_t GLBITMAPFONT_USE_STRLEN = SIZE_MAX;

struct GLBitmapFontKernEntry {
    char previous;
    float offset; // em added to the pen when the character follows `previous`
};

// Lengths are in em, the height of a line.
struct GLBitmapFontCharacter {
    float advance;
    float glyphOffset; // from the pen to the left edge of the quad
    float glyphWidth;
    char *atlasKey;
    size_t kernCount;
    GLBitmapFontKernEntry *kernEntries;
};

// Single lines of text, from glyphs in an atlas. Nothing here calls OpenGL, except by disposing an owned atlas.
struct GLBitmapFont : TorvoObject {
    char *atlasName; // the resource that describes its atlas; null unless it was read from metadata
    bool atlasNameOwned;
    GLTextureAtlas *atlas;
    bool atlasOwned;
    GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT];
    bool atlasKeysOwned;
};

// Copies the records and their kerning tables. The atlas keys stay the caller's, and must outlive the font.
GLBitmapFont *GLBitmapFont_create(const GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT]);
bool GLBitmapFont_init(GLBitmapFont *self, const GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT]);
void GLBitmapFont_dispose(TorvoObject *object);

// The "glbitmapfont" metadata. A read that fails gives null or false, and leaves nothing to dispose.
GLBitmapFont *GLBitmapFont_deserialize(DeserializationContext *context);
bool GLBitmapFont_loadSerializedData(GLBitmapFont *self, DeserializationContext *context);
void GLBitmapFont_serialize(const GLBitmapFont *self, SerializationContext *context);

// `atlas` must not be the one that the font already owns.
void GLBitmapFont_setTextureAtlas(GLBitmapFont *self, GLTextureAtlas *atlas, bool takeOwnership);

// The string's width in em.
float GLBitmapFont_measureString(const GLBitmapFont *self, const char *string, size_t length);

// The index of the character that lies `x` em from the string's start, and whether `x` is in its first half.
// Past the end it is the length less one, which for an empty string is SIZE_MAX.
size_t GLBitmapFont_indexAtWidth(const GLBitmapFont *self, const char *string, size_t length, float x,
                                 bool *outLeadingEdge);

// The number of indexes that the string takes. They are written unless `indexes` is null.
unsigned GLBitmapFont_getStringIndexes(const GLBitmapFont *self, const char *string, size_t length, void *indexes,
                                       GLenum indexType, unsigned indexOffset);

// A quad for each printable character, blanks included, with arrays and counts as in GLTextureAtlas_getVertices.
// A negative `emHeight` gives upright text where y grows downward. Nothing is allocated.
void GLBitmapFont_getStringVertices(const GLBitmapFont *self, const char *string, size_t length, float emHeight,
                                    Point2D offset, Point2D relativeOrigin, GLenum indexType, unsigned indexOffset,
                                    TexturedVertex *vertices, void *indexes, unsigned *ioVertexCount,
                                    unsigned *ioIndexCount);
void GLBitmapFont_getStringVerticesWithColor(const GLBitmapFont *self, const char *string, size_t length,
                                             float emHeight, Point2D offset, Point2D relativeOrigin,
                                             const ColorRGBA *color, GLenum indexType, unsigned indexOffset,
                                             ColoredTexturedVertex *vertices, void *indexes, unsigned *ioVertexCount,
                                             unsigned *ioIndexCount);
