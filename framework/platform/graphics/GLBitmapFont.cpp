/*
 * Lays out text in a bitmap font and loads or saves the font's metrics. Widths, offsets and
 * kerning are in units of the em, and are scaled when vertices are made. Bytes outside the
 * printable range are skipped by measuring, hit testing, vertices and indexes alike, so their
 * results agree. A font is either built from a given table or deserialized, and flags record which
 * of its strings and whether its atlas are its own to free. Drawing needs an atlas set first to
 * get real texture coordinates.
 */
#include "framework/platform/graphics/GLBitmapFont.h"

#include "framework/core/serialization/DeserializationContext.h"
#include "framework/core/serialization/SerializationContext.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/platform/graphics/Quads.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

namespace {

// Written on saving and required on loading; a font with another number is refused.
constexpr uint16_t FORMAT_VERSION = 2;

bool isPrintable(char code) {
    return code >= GLBITMAPFONT_FIRST_CHARACTER && code <= GLBITMAPFONT_LAST_CHARACTER;
}

// Works for const and mutable fonts alike. The code must be printable, since nothing here checks
// the index.
auto &characterFor(auto *font, char code) {
    return font->characters[code - GLBITMAPFONT_FIRST_CHARACTER];
}

std::span<const GLBitmapFontKernEntry> kerningTable(const GLBitmapFontCharacter &character) {
    return {character.kernEntries, character.kernCount};
}

// Searches one by one and returns null if the pair has no entry. Loading also uses it to detect a
// repeated key.
const GLBitmapFontKernEntry *findKerning(const GLBitmapFontCharacter &character, char previous) {
    for (const GLBitmapFontKernEntry &entry : kerningTable(character)) {
        if (entry.previous == previous) {
            return &entry;
        }
    }
    return nullptr;
}

float kerningAfter(const GLBitmapFontCharacter &character, char previous) {
    const GLBitmapFontKernEntry *entry = findKerning(character, previous);
    return entry != nullptr ? entry->offset : 0.0f;
}

// The kerning between the byte at `index` and the one before it, where there are two and both are printable.
float kerningAt(const GLBitmapFont *self, std::string_view text, size_t index) {
    // Accepts an index equal to the text's size, so indexAtWidth can ask about the pair after the
    // last character.
    if (index == 0 || index >= text.size() || !isPrintable(text[index - 1]) || !isPrintable(text[index])) {
        return 0.0f;
    }
    return kerningAfter(characterFor(self, text[index]), text[index - 1]);
}

// With an explicit length the string needs no terminator and may contain zero bytes.
std::string_view textOf(const char *string, size_t length) {
    return {string, length == GLBITMAPFONT_USE_STRLEN ? strlen(string) : length};
}

// Must count just the characters that writeVertices draws, or indexes and vertices would not
// match.
unsigned countPrintable(std::string_view text) {
    return static_cast<unsigned>(std::ranges::count_if(text, isPrintable));
}

// Without an atlas or a key the rectangle is empty, but the character still gets its quad, which
// keeps the vertex count right.
TextureRect glyphOf(const GLBitmapFont *self, const GLBitmapFontCharacter &character) {
    if (self->atlas == nullptr || character.atlasKey == nullptr) {
        return {};
    }
    return GLTextureAtlas_lookup(self->atlas, character.atlasKey);
}

template <typename Vertex>
void writeVertices(const GLBitmapFont *self, std::string_view text, float emHeight, Point2D offset,
                   Point2D relativeOrigin, const ColorRGBA *color, Vertex *vertices) {
    // A caller may pass null to get indexes and counts without vertices.
    if (vertices == nullptr) {
        return;
    }
    // A negative emHeight turns the text upside down without mirroring it, because the width uses
    // the absolute value.
    double emWidth = std::fabs(emHeight);
    float width = GLBitmapFont_measureString(self, text.data(), text.size());
    auto originX = static_cast<float>(offset.x - width * emWidth * relativeOrigin.x);
    // With emHeight 10, offset.y 100 and relativeOrigin.y 0.5, bottom is 95 and top 105. For
    // emHeight -10 they change places.
    float bottom = offset.y - relativeOrigin.y * emHeight;
    float top = emHeight + bottom;

    float pen = 0.0f;
    for (size_t index = 0; index < text.size(); index++) {
        if (!isPrintable(text[index])) {
            continue;
        }
        const GLBitmapFontCharacter &character = characterFor(self, text[index]);
        if (index > 0) {
            pen += kerningAfter(character, text[index - 1]);
        }
        // glyphOffset shifts the drawn quad but not the pen, which moves by advance alone. With
        // pen 1, offset 0.1, width 0.5 and an em of 10, the quad runs from 11 to 16 past originX.
        auto left = static_cast<float>((pen + character.glyphOffset) * emWidth + originX);
        auto right = static_cast<float>((pen + character.glyphOffset + character.glyphWidth) * emWidth + originX);
        pen += character.advance;

        TextureRect glyph = glyphOf(self, character);
        // Four vertices for each printable character, going round the quad from top left by way of
        // bottom left. The array must have room for four times countPrintable.
        setVertex(*vertices++, {left, top, glyph.left, glyph.top}, color);
        setVertex(*vertices++, {left, bottom, glyph.left, glyph.bottom}, color);
        setVertex(*vertices++, {right, bottom, glyph.right, glyph.bottom}, color);
        setVertex(*vertices++, {right, top, glyph.right, glyph.top}, color);
    }
}

void indexAndCount(std::string_view text, GLenum indexType, unsigned indexOffset, void *indexes,
                   unsigned *ioVertexCount, unsigned *ioIndexCount) {
    unsigned quadCount = countPrintable(text);
    writeQuadIndexes(indexes, indexType, indexOffset, quadCount);
    countQuads(quadCount, ioVertexCount, ioIndexCount);
}

// Clears first, as clearing after TorvoObject_init would wipe what that set. The null pointers and
// false flags let a partly loaded font be disposed of.
void initEmpty(GLBitmapFont *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = GLBitmapFont_dispose;
}

bool readKerningTable(GLBitmapFontCharacter &character, DeserializationContext *context) {
    size_t count = context->beginDictionary(context, "kerning_table");
    for (size_t index = 0; index < count; index++) {
        const char *key = context->readNextDictionaryKey(context);
        // A repeated key fails the load. Entries already added stay with the character, and
        // disposing of the font frees them.
        if (key == nullptr || findKerning(character, key[0]) != nullptr) {
            return false;
        }
        appendToList(character.kernEntries, character.kernCount, {key[0], context->readFloat(context, key)});
    }
    context->endDictionary(context);
    return true;
}

bool readCharacter(GLBitmapFont *self, DeserializationContext *context) {
    const char *key = context->readNextDictionaryKey(context);
    if (key == nullptr || !isPrintable(key[0]) || key[1] != '\0') {
        return false;
    }
    GLBitmapFontCharacter &character = characterFor(self, key[0]);
    // A set atlasKey marks a character as already read, so it is stored last, once everything else
    // has succeeded.
    if (character.atlasKey != nullptr) {
        return false; // listed twice, so some other character is missing
    }

    context->beginStructure(context, key);
    character.advance = context->readFloat(context, "advance");
    character.glyphOffset = context->readFloat(context, "glyph_offset");
    character.glyphWidth = context->readFloat(context, "glyph_width");
    const char *atlasKey = context->readString(context, "atlas_key");
    if (atlasKey == nullptr || !readKerningTable(character, context)) {
        return false;
    }
    character.atlasKey = strdup(atlasKey);
    context->endStructure(context);
    return true;
}

bool readFont(GLBitmapFont *self, DeserializationContext *context) {
    context->beginStructure(context, "glbitmapfont");
    if (context->readUInt16(context, "format_version") != FORMAT_VERSION) {
        return false;
    }
    const char *atlasName = context->readString(context, "atlas_name");
    // The exact count, together with the refusal of duplicates and unprintable keys in
    // readCharacter, means that no character can be missing.
    if (context->beginDictionary(context, "characters") != GLBITMAPFONT_CHARACTER_COUNT) {
        return false;
    }
    for (size_t index = 0; index < GLBITMAPFONT_CHARACTER_COUNT; index++) {
        if (!readCharacter(self, context)) {
            return false;
        }
    }
    context->endDictionary(context);
    context->endStructure(context);
    // Catches failed reads whose results were not tested one by one, such as the metrics.
    if (context->status != SERIALIZATION_ERROR_OK) {
        return false;
    }
    // The flag is set along with the copy, so a load that fails earlier has no name to free.
    self->atlasName = strdup(atlasName);
    self->atlasNameOwned = true;
    return true;
}

void writeCharacter(SerializationContext *context, char code, const GLBitmapFontCharacter &character) {
    // Keys are strings, so the character is written as a string of one.
    const char key[] = {code, '\0'};
    context->beginStructure(context, key);
    context->writeFloat(context, "advance", character.advance);
    context->writeFloat(context, "glyph_offset", character.glyphOffset);
    context->writeFloat(context, "glyph_width", character.glyphWidth);
    // A missing key is written as an empty string because readCharacter refuses a null one.
    context->writeString(context, "atlas_key", character.atlasKey != nullptr ? character.atlasKey : "");
    context->beginDictionary(context, "kerning_table");
    for (const GLBitmapFontKernEntry &entry : kerningTable(character)) {
        const char previous[] = {entry.previous, '\0'};
        context->writeFloat(context, previous, entry.offset);
    }
    context->endDictionary(context);
    context->endStructure(context);
}

} // namespace

GLBitmapFont *GLBitmapFont_create(const GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT]) {
    return createObject(GLBitmapFont_init, characters);
}

bool GLBitmapFont_init(GLBitmapFont *self, const GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT]) {
    initEmpty(self);
    for (size_t index = 0; index < GLBITMAPFONT_CHARACTER_COUNT; index++) {
        const GLBitmapFontCharacter &given = characters[index];
        GLBitmapFontCharacter &copy = self->characters[index];
        // Kerning starts empty and is copied entry by entry, so the font has its own table. The
        // atlas key is just borrowed: the caller must keep that string for as long as the font
        // lives.
        copy = {given.advance, given.glyphOffset, given.glyphWidth, given.atlasKey, 0, nullptr};
        for (const GLBitmapFontKernEntry &entry : kerningTable(given)) {
            appendToList(copy.kernEntries, copy.kernCount, entry);
        }
    }
    return true;
}

void GLBitmapFont_dispose(TorvoObject *object) {
    auto *self = static_cast<GLBitmapFont *>(object);
    if (self->atlasNameOwned) {
        free(self->atlasName);
    }
    // Disposes of the atlas if the font owns it, and clears the pointer.
    GLBitmapFont_setTextureAtlas(self, nullptr, false);
    for (GLBitmapFontCharacter &character : self->characters) {
        // Kerning tables always belong to the font, but atlas keys only if they were deserialized.
        free(character.kernEntries);
        if (self->atlasKeysOwned) {
            free(character.atlasKey);
        }
    }
    TorvoObject_dispose(self);
}

GLBitmapFont *GLBitmapFont_deserialize(DeserializationContext *context) {
    return createObject(GLBitmapFont_loadSerializedData, context);
}

bool GLBitmapFont_loadSerializedData(GLBitmapFont *self, DeserializationContext *context) {
    initEmpty(self);
    // Set before reading, so that a failure halfway frees the keys copied so far.
    self->atlasKeysOwned = true;
    if (!readFont(self, context)) {
        // The font has been disposed of when this returns false, so a caller must not do so again.
        GLBitmapFont_dispose(self);
        return false;
    }
    return true;
}

void GLBitmapFont_serialize(const GLBitmapFont *self, SerializationContext *context) {
    context->beginStructure(context, "glbitmapfont");
    context->writeUInt16(context, "format_version", FORMAT_VERSION);
    context->writeString(context, "atlas_name", self->atlasName != nullptr ? self->atlasName : "");
    context->beginDictionary(context, "characters");
    // Writes the whole range, even characters without a glyph, since loading demands the full
    // count.
    for (char code = GLBITMAPFONT_FIRST_CHARACTER; code <= GLBITMAPFONT_LAST_CHARACTER; code++) {
        writeCharacter(context, code, characterFor(self, code));
    }
    context->endDictionary(context);
    context->endStructure(context);
}

// Disposes of the previous atlas if it was owned. Without ownership the caller must keep the new
// atlas alive while the font uses it.
void GLBitmapFont_setTextureAtlas(GLBitmapFont *self, GLTextureAtlas *atlas, bool takeOwnership) {
    if (self->atlasOwned) {
        disposeObject(self->atlas);
    }
    self->atlas = atlas;
    self->atlasOwned = atlas != nullptr && takeOwnership;
}

// Gives the width for an em of 1: advances of 0.5 and 0.6 with a kerning of -0.1 make 1.0, which
// is 20 at an em height of 20.
float GLBitmapFont_measureString(const GLBitmapFont *self, const char *string, size_t length) {
    std::string_view text = textOf(string, length);
    float width = 0.0f;
    for (size_t index = 0; index < text.size(); index++) {
        if (isPrintable(text[index])) {
            width += characterFor(self, text[index]).advance;
            width += kerningAt(self, text, index);
        }
    }
    return width;
}

size_t GLBitmapFont_indexAtWidth(const GLBitmapFont *self, const char *string, size_t length, float x,
                                 bool *outLeadingEdge) {
    std::string_view text = textOf(string, length);
    // Stands when x lies beyond the text: the last byte is hit, on its trailing edge.
    size_t hit = text.size() - 1;
    bool leadingEdge = false;
    float end = 0.0f;
    for (size_t index = 0; index < text.size(); index++) {
        if (!isPrintable(text[index])) {
            continue;
        }
        // The kerning of a pair is split between its two characters.
        float width = characterFor(self, text[index]).advance + kerningAt(self, text, index) / 2 +
                      kerningAt(self, text, index + 1) / 2;
        end += width;
        if (x < end) {
            hit = index;
            leadingEdge = x < end - width / 2;
            break;
        }
    }
    if (outLeadingEdge != nullptr) {
        *outLeadingEdge = leadingEdge;
    }
    return hit;
}

unsigned GLBitmapFont_getStringIndexes(const GLBitmapFont *, const char *string, size_t length, void *indexes,
                                       GLenum indexType, unsigned indexOffset) {
    // Starts at zero, so the result counts this string's indexes alone.
    unsigned indexCount = 0;
    indexAndCount(textOf(string, length), indexType, indexOffset, indexes, nullptr, &indexCount);
    return indexCount;
}

// `vertices` and `indexes` are filled from the same text, and `indexOffset` lets the string follow
// others in a shared vertex array.
void GLBitmapFont_getStringVertices(const GLBitmapFont *self, const char *string, size_t length, float emHeight,
                                    Point2D offset, Point2D relativeOrigin, GLenum indexType, unsigned indexOffset,
                                    TexturedVertex *vertices, void *indexes, unsigned *ioVertexCount,
                                    unsigned *ioIndexCount) {
    std::string_view text = textOf(string, length);
    writeVertices(self, text, emHeight, offset, relativeOrigin, nullptr, vertices);
    indexAndCount(text, indexType, indexOffset, indexes, ioVertexCount, ioIndexCount);
}

void GLBitmapFont_getStringVerticesWithColor(const GLBitmapFont *self, const char *string, size_t length,
                                             float emHeight, Point2D offset, Point2D relativeOrigin,
                                             const ColorRGBA *color, GLenum indexType, unsigned indexOffset,
                                             ColoredTexturedVertex *vertices, void *indexes, unsigned *ioVertexCount,
                                             unsigned *ioIndexCount) {
    std::string_view text = textOf(string, length);
    // The one colour is applied to every vertex of the string; otherwise this works as the version
    // without colour.
    writeVertices(self, text, emHeight, offset, relativeOrigin, color, vertices);
    indexAndCount(text, indexType, indexOffset, indexes, ioVertexCount, ioIndexCount);
}
