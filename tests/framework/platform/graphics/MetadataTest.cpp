/*
 * Checks how textures, atlases and fonts are read from and written to serialization contexts. A
 * Format pairs a class's two functions, and its helpers send an object through JSON text or
 * through a tree of values in memory and read it back. The survival tests apply one check to the
 * object and to both copies. expectOutcomes makes one replacement in a fixture at a time, then
 * compares whether it is accepted and which status the reader is left with.
 */
#include "framework/core/data/HashTable.h"
#include "framework/core/json/JSONSerializationContext.h"
#include "framework/core/serialization/DataDeserializationContext.h"
#include "framework/core/serialization/DataSerializationContext.h"
#include "tests/framework/platform/graphics/Fixtures.h"

#include <gtest/gtest.h>

namespace {

template <typename Class>
struct Format {
    Class *(*deserialize)(DeserializationContext *);
    void (*serialize)(const Class *, SerializationContext *);

    // The reader is a temporary that is gone once this returns, so the object may not depend on
    // it.
    Owned<Class> read(const std::string &json) const { return owned(deserialize(readerOf(json).get())); }

    Owned<Class> throughJSON(const Owned<Class> &object) const {
        auto writer = owned(JSONSerializationContext_create());
        serialize(object.get(), writer.get());
        EXPECT_EQ(writer->status, SERIALIZATION_ERROR_OK);
        size_t length = 0;
        char *text = JSONSerializationContext_writeToString(writer.get(), JSON_TEXT_LAYOUT_COMPACT, &length, nullptr);
        Owned<Class> copy = read({text, length});
        free(text);
        return copy;
    }

    // The field named by `nullField` is turned into a null string on the way.
    Owned<Class> throughMemory(const Owned<Class> &object, const char *nullField = nullptr) const {
        auto writer = owned(DataSerializationContext_create());
        serialize(object.get(), writer.get());
        EXPECT_EQ(writer->status, SERIALIZATION_ERROR_OK);
        DataValue tree = *DataSerializationContext_result(writer.get());
        if (nullField != nullptr) {
            // JSON text cannot carry this value, because a null there is not a string, so the case
            // is made in the tree.
            hashSet(valueGetHashTable(&tree), nullField, valueCreateString(nullptr, 0, false, false));
        }
        Owned<Class> copy = owned(deserialize(owned(DataDeserializationContext_create(tree)).get()));
        // The tree goes before anyone looks at the copy, so a name that still pointed into it
        // would dangle in the checks.
        valueDispose(&tree);
        return copy;
    }

    // Checks the object itself, and what is left of it after each kind of context.
    template <typename Check>
    void expectSurvives(const Owned<Class> &object, Check check) const {
        ASSERT_NE(object, nullptr);
        check(object.get());
        // Both copies are made from the original, so a loss on one path cannot hide in the other.
        for (const Owned<Class> &copy : {throughJSON(object), throughMemory(object)}) {
            ASSERT_NE(copy, nullptr);
            check(copy.get());
        }
    }
};

constexpr Format<GLTexture> TEXTURE = {GLTexture_deserialize, GLTexture_serialize};
constexpr Format<GLTextureAtlas> ATLAS = {GLTextureAtlas_deserialize, GLTextureAtlas_serialize};
constexpr Format<GLBitmapFont> FONT = {GLBitmapFont_deserialize, GLBitmapFont_serialize};

// Replaces the first occurrence of a text in a fixture.
struct Edit {
    std::string_view from;
    std::string_view to;
    bool accepted;
    // The status of the context, which says less than `accepted`: a version that is refused leaves
    // 0, because the reading itself went well.
    int status;
};

template <typename Class>
void expectOutcomes(Format<Class> format, const char *fixtureName, std::initializer_list<Edit> edits) {
    for (const Edit &edit : edits) {
        SCOPED_TRACE(testing::Message() << edit.from << " -> " << edit.to);
        std::string json = fixture(fixtureName);
        // With the text gone from the fixture, replace would be handed npos and throw.
        ASSERT_NE(json.find(edit.from), std::string::npos);
        auto reader = readerOf(json.replace(json.find(edit.from), edit.from.size(), edit.to));
        EXPECT_EQ(owned(format.deserialize(reader.get())) != nullptr, edit.accepted);
        EXPECT_EQ(reader->status, edit.status);
    }
}

TEST(TextureMetadata, SurvivesBothKindsOfContext) {
    TEXTURE.expectSurvives(TEXTURE.read(fixture("texture.json")), [](const GLTexture *texture) {
        EXPECT_STREQ(texture->imageName, "glyphs.png");
        EXPECT_EQ((std::vector<GLenum>{texture->bitmapDataFormat, texture->bitmapDataType, texture->minFilter,
                                       texture->magFilter, texture->wrapS, texture->wrapT}),
                  (std::vector<GLenum>{GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, GL_LINEAR_MIPMAP_LINEAR, GL_NEAREST,
                                       GL_CLAMP_TO_EDGE, GL_REPEAT}));
        EXPECT_EQ(texture->autoBlendMode, AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED);
        EXPECT_TRUE(texture->autoMipmap);
        EXPECT_FALSE(texture->anisotropicFilter);
        // GL never hands out 0 as a texture name, so the metadata alone has made no texture.
        EXPECT_EQ(texture->textureName, 0U);
    });
}

TEST(TextureMetadata, MustBeCompleteAndOfAKnownVersion) {
    // Version 0 is still read and 2 is not. The last row puts a mipmap filter, which is fine as
    // the fixture's minFilter, in the place of magFilter, where it is not a known name.
    expectOutcomes(TEXTURE, "texture.json",
                   {{": 1", ": 0", true, 0},
                    {": 1", ": 2", false, 0},
                    {"\"glyphs.png\"", "7", false, SERIALIZATION_ERROR_WRONG_DATA_TYPE},
                    {"anisotropic_filter", "other", false, SERIALIZATION_ERROR_KEY_NOT_PRESENT},
                    {"GL_NEAREST", "GL_LINEAR_MIPMAP_LINEAR", false, SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED}});
}

TEST(AtlasMetadata, SurvivesBothKindsOfContext) {
    ATLAS.expectSurvives(fixtureAtlas(), [](const GLTextureAtlas *atlas) {
        EXPECT_STREQ(atlas->textureName, "texture.json");
        size_t count = 0;
        free(GLTextureAtlas_getKeys(atlas, &count));
        EXPECT_EQ(count, 2U);
        auto [left, right, bottom, top] = GLTextureAtlas_lookup(atlas, "A");
        EXPECT_EQ(std::tuple(left, right, bottom, top), std::tuple(0.0f, 0.25f, 0.5f, 1.0f));
        EXPECT_EQ(GLTextureAtlas_lookup(atlas, "V").left, 0.25f);
    });
}

TEST(AtlasMetadata, MustBeCompleteAndOfAKnownVersion) {
    // An atlas may be empty, may hold an unknown key, and may name an entry twice. An entry
    // without its top, or a number in place of an entry, refuses the whole atlas.
    expectOutcomes(ATLAS, "atlas.json",
                   {{"\"entries\":", "\"entries\": {}, \"other\":", true, 0},
                    {"\"V\"", "\"A\"", true, 0},
                    {": 1", ": 2", false, 0},
                    {"texture_name", "other", false, SERIALIZATION_ERROR_KEY_NOT_PRESENT},
                    {"top", "other", false, SERIALIZATION_ERROR_KEY_NOT_PRESENT},
                    {"\"A\"", "\"odd\": 7, \"A\"", false, SERIALIZATION_ERROR_MISMATCHED_END}});
}

TEST(FontMetadata, SurvivesBothKindsOfContext) {
    FONT.expectSurvives(fixtureFont(), [](const GLBitmapFont *font) {
        EXPECT_STREQ(font->atlasName, "atlas.json");
        // The array starts at the space, so 'V', which is 86, sits at 86 - 32 = 54.
        const GLBitmapFontCharacter &v = font->characters['V' - ' '];
        EXPECT_EQ(std::tuple(v.advance, v.glyphOffset, v.glyphWidth), std::tuple(1.25f, 0.25f, 0.75f));
        EXPECT_STREQ(v.atlasKey, "V");
        ASSERT_EQ(v.kernCount, 2U);
        EXPECT_EQ(std::pair(v.kernEntries[0].previous, v.kernEntries[0].offset), std::pair('A', -0.25f));
        EXPECT_EQ(std::pair(v.kernEntries[1].previous, v.kernEntries[1].offset), std::pair('\n', 0.5f));
        EXPECT_EQ(font->characters['~' - ' '].advance, 0.5f);
        EXPECT_EQ(font->characters['~' - ' '].kernEntries, nullptr);
    });
}

TEST(FontMetadata, MustListEveryPrintableCharacterOnce) {
    // Swapping ~ for z both drops one character and repeats another. A key must be a single
    // printable character, so two letters, none, DEL and a tab are refused, the last even though
    // the set is complete. Kerning keys are looser: "Bb" passes, but "Ab" clashes with the entry
    // that V already has for A.
    expectOutcomes(FONT, "font.json",
                   {{": 2", ": 1", false, 0},
                    {": 2", ": 3", false, 0},
                    {"\"~\"", "\"z\"", false, 0},
                    {"\"~\"", "\"~~\"", false, 0},
                    {"\"~\"", "\"\"", false, 0},
                    {"\"~\"", "\"\\u007f\"", false, 0},
                    {"\"~\"", "\"\\t\": {}, \"~\"", false, 0},
                    {"\"\\n\"", "\"Bb\"", true, 0},
                    {"\"\\n\"", "\"Ab\"", false, 0},
                    {"atlas_name", "other", false, SERIALIZATION_ERROR_KEY_NOT_PRESENT},
                    {"glyph_width", "other", false, SERIALIZATION_ERROR_KEY_NOT_PRESENT},
                    {"\"atlas_key\": \"V\"", "\"atlas_key\": null", false, SERIALIZATION_ERROR_WRONG_DATA_TYPE}});
}

TEST(Metadata, ANameThatIsANullStringIsRefused) {
    // The same trees are accepted when the name is left as it was, so the refusal is due to this
    // one field.
    EXPECT_EQ(TEXTURE.throughMemory(TEXTURE.read(fixture("texture.json")), "image_name"), nullptr);
    EXPECT_EQ(ATLAS.throughMemory(fixtureAtlas(), "texture_name"), nullptr);
    EXPECT_EQ(FONT.throughMemory(fixtureFont(), "atlas_name"), nullptr);
}

TEST(Metadata, NamesThatWereNeverGivenAreWrittenEmpty) {
    auto texture = owned(GLTexture_create(GL_RGB, GL_UNSIGNED_BYTE, GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT,
                                          AUTO_BLEND_MODE_NONE, false, false));
    EXPECT_STREQ(TEXTURE.throughJSON(texture)->imageName, "");
    EXPECT_STREQ(ATLAS.throughJSON(owned(GLTextureAtlas_create()))->textureName, "");
    // Zeroed characters have null atlas keys as well. A null key is refused on reading, so these
    // too must be written as strings for the font to come back.
    GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT] = {};
    EXPECT_STREQ(FONT.throughJSON(owned(GLBitmapFont_create(characters)))->atlasName, "");
}

} // namespace
