/*
 * Checks the numbers that atlases and fonts produce for drawing: texture coordinates, vertices,
 * indexes, widths and character positions. Most expectations follow by hand from the metrics of
 * the fixture atlas and font. Vertices are compared as flat lists of floats, and the coloured
 * variants are held against the plain ones instead of being spelled out again.
 */
#include "tests/framework/platform/graphics/Fixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Floats = std::vector<float>;

constexpr ColorRGBA COLOR = {0.1f, 0.2f, 0.3f, 0.4f};

// Reads a record, or a whole array of them, as its floats in memory order. The types passed in
// must hold floats and nothing else.
template <typename Record>
Floats floatsOf(const Record &record) {
    size_t size = sizeof(record);
    Floats floats(size / sizeof(float));
    memcpy(floats.data(), &record, size);
    return floats;
}

template <size_t COUNT>
void expectSameButColored(const TexturedVertex (&plain)[COUNT], const ColoredTexturedVertex (&colored)[COUNT]) {
    for (size_t index = 0; index < COUNT; index++) {
        auto [x, y, s, t] = plain[index];
        EXPECT_EQ(floatsOf(colored[index]), (Floats{x, y, s, t, COLOR.r, COLOR.g, COLOR.b, COLOR.a}));
    }
}

TEST(Atlas, EntriesAreReplacedAndRemovedByKey) {
    auto atlas = fixtureAtlas();
    GLTextureAtlas_setEntry(atlas.get(), "A", {1, 2, 3, 4});
    EXPECT_EQ(floatsOf(GLTextureAtlas_lookup(atlas.get(), "A")), (Floats{1, 2, 3, 4}));
    EXPECT_TRUE(GLTextureAtlas_removeEntry(atlas.get(), "A"));
    EXPECT_FALSE(GLTextureAtlas_removeEntry(atlas.get(), "A"));
    EXPECT_FALSE(GLTextureAtlas_hasKey(atlas.get(), "A"));
    EXPECT_TRUE(GLTextureAtlas_hasKey(atlas.get(), "V"));
    // A missing key yields an entry of zeros.
    EXPECT_EQ(floatsOf(GLTextureAtlas_lookup(atlas.get(), "A")), (Floats{0, 0, 0, 0}));
}

TEST(Atlas, AutomaticDimensionsKeepAnEntrysShapeOnceThereIsAnImage) {
    GLTexture borrowed;
    ASSERT_TRUE(GLTexture_loadSerializedData(&borrowed, readerOf(fixture("texture.json")).get()));
    auto atlas = fixtureAtlas();
    auto dimensions = [&](float width, float height) {
        return floatsOf(GLTextureAtlas_getEntryDimensions(atlas.get(), "A", width, height));
    };
    // INFINITY asks for a side to be derived. It comes back unchanged while there is no texture,
    // and again below before the texture is given its pixel size.
    EXPECT_EQ(dimensions(INFINITY, 5), (Floats{INFINITY, 5}));
    GLTextureAtlas_setTexture(atlas.get(), &borrowed, false);
    EXPECT_EQ(dimensions(INFINITY, 5), (Floats{INFINITY, 5}));

    borrowed.pixelWidth = 512;
    borrowed.pixelHeight = 64;
    // A covers a quarter of 512 and half of 64, so 128 by 32. The next two keep that ratio: 5 *
    // 128 / 32 = 20 and 8 * 32 / 128 = 2.
    EXPECT_EQ(dimensions(INFINITY, INFINITY), (Floats{128, 32}));
    EXPECT_EQ(dimensions(INFINITY, 5), (Floats{20, 5}));
    EXPECT_EQ(dimensions(8, INFINITY), (Floats{8, 2}));
    EXPECT_EQ(dimensions(3, 5), (Floats{3, 5}));
    GLTexture_dispose(&borrowed);
}

TEST(Atlas, AQuadLiesAroundItsOriginAndFlipsWithItsSize) {
    auto atlas = fixtureAtlas();
    TexturedVertex plain[4];
    ColoredTexturedVertex colored[4];
    // Starting from 1 shows that the counts are added to: two calls of 4 vertices and 6 indexes
    // give 1 + 8 = 9 and 1 + 12 = 13, even with no index array.
    unsigned vertexCount = 1;
    unsigned indexCount = 1;
    GLTextureAtlas_getVertices(atlas.get(), "A", {10, 20}, {0.25f, 0.5f}, {4, -2}, GL_UNSIGNED_INT, 0, plain, nullptr,
                               &vertexCount, &indexCount);
    GLTextureAtlas_getVerticesWithColor(atlas.get(), "A", {10, 20}, {0.25f, 0.5f}, {4, -2}, &COLOR, GL_UNSIGNED_INT, 0,
                                        colored, nullptr, &vertexCount, &indexCount);
    // The left edge is 10 - 0.25 * 4 = 9. The bottom edge is 20 - 0.5 * -2 = 21 and the top is 21
    // - 2 = 19, so the negative height turns the picture over.
    EXPECT_EQ(floatsOf(plain), (Floats{9, 21, 0, 0.5f, 13, 21, 0.25f, 0.5f, 13, 19, 0.25f, 1, 9, 19, 0, 1}));
    expectSameButColored(plain, colored);
    EXPECT_EQ(std::pair(vertexCount, indexCount), std::pair(9U, 13U));
}

template <typename Index>
std::vector<Index> atlasIndexes(GLenum indexType, unsigned baseIndex) {
    std::vector<Index> indexes(6, 7);
    GLTextureAtlas_getVertices(fixtureAtlas().get(), "A", {}, {}, {}, indexType, baseIndex, nullptr, indexes.data(),
                               nullptr, nullptr);
    return indexes;
}

TEST(Atlas, IndexesHaveTheWidthOfTheirType) {
    // A quad's indexes are the base plus 0, 1, 2, 2, 3 and 0, and in bytes 254 + 2 wraps to 0.
    // With GL_FLOAT, which is no index type, the array keeps its sevens.
    EXPECT_EQ(atlasIndexes<GLubyte>(GL_UNSIGNED_BYTE, 254), (std::vector<GLubyte>{254, 255, 0, 0, 1, 254}));
    EXPECT_EQ(atlasIndexes<GLushort>(GL_UNSIGNED_SHORT, 254), (std::vector<GLushort>{254, 255, 256, 256, 257, 254}));
    EXPECT_EQ(atlasIndexes<GLuint>(GL_UNSIGNED_INT, 70000).at(4), 70003U);
    EXPECT_EQ(atlasIndexes<GLuint>(GL_FLOAT, 0), std::vector<GLuint>(6, 7));
}

TEST(Font, MeasuresPrintableCharactersAndTheKerningBetweenThem) {
    auto font = fixtureFont();
    // AV is 1 + 1.25 - 0.25 = 2, and VA has no kerning. A newline has no width but separates A
    // from V, and the kerning V has after it is not measured, which leaves 1 + 1.25 = 2.25.
    const std::pair<const char *, float> cases[] = {{"", 0},       {"\n\x7F\x80", 0}, {"AV", 2},
                                                    {"VA", 2.25f}, {"A\nV", 2.25f},   {" ~", 1}};
    for (auto [text, width] : cases) {
        EXPECT_EQ(GLBitmapFont_measureString(font.get(), text, GLBITMAPFONT_USE_STRLEN), width) << text;
    }
    EXPECT_EQ(GLBitmapFont_measureString(font.get(), "AV", 1), 1);
}

TEST(Font, FindsTheCharacterAtAWidthWithTheKerningSplit) {
    auto font = fixtureFont();
    // Half of the -0.25 goes to each side, so A ends and V begins at 1 - 0.125 = 0.875. The
    // leading edge gives way at the middle of each character: 0.4375 for A, and 1.4375 for V,
    // which reaches to 2. Positions outside the text go to the nearest character.
    struct {
        const char *text;
        float x;
        size_t index;
        bool leadingEdge;
    } cases[] = {{"AV", -1, 0, true},    {"AV", 0.43f, 0, true},  {"AV", 0.44f, 0, false}, {"AV", 0.87f, 0, false},
                 {"AV", 0.88f, 1, true}, {"AV", 1.43f, 1, true},  {"AV", 1.44f, 1, false}, {"AV", 9, 1, false},
                 {"A\nV", 1, 2, true},   {"", 0, SIZE_MAX, false}};
    for (auto [text, x, index, leadingEdge] : cases) {
        // Set to the wrong answer first, so the call has to write it.
        bool leading = !leadingEdge;
        EXPECT_EQ(GLBitmapFont_indexAtWidth(font.get(), text, GLBITMAPFONT_USE_STRLEN, x, &leading), index) << x;
        EXPECT_EQ(leading, leadingEdge) << x;
    }
    EXPECT_EQ(GLBitmapFont_indexAtWidth(font.get(), "AV", 1, 0.9f, nullptr), 0U);
}

TEST(Font, LaysOutAQuadForEachPrintableCharacter) {
    auto font = fixtureFont();
    TexturedVertex plain[8];
    ColoredTexturedVertex colored[8];
    std::vector<GLushort> indexes(12);
    unsigned vertexCount = 0;
    unsigned indexCount = 0;
    // The text is 2 * 16 = 32 wide and starts at 320 - 16 = 304. A is 0.75 * 16 = 12 wide, and V
    // starts at 304 + 16 - 4 + 4 = 320, with its kerning and offset. The negative size turns only
    // the vertical axis, from 240 + 0.25 * 16 = 244 to 244 - 16 = 228.
    GLBitmapFont_getStringVertices(font.get(), "AV\x80", 3, -16, {320, 240}, {0.5f, 0.25f}, GL_UNSIGNED_SHORT, 8, plain,
                                   indexes.data(), &vertexCount, &indexCount);
    GLBitmapFont_getStringVerticesWithColor(font.get(), "AV\x80", 3, -16, {320, 240}, {0.5f, 0.25f}, &COLOR,
                                            GL_UNSIGNED_SHORT, 8, colored, nullptr, nullptr, nullptr);
    const TexturedVertex expected[] = {{304, 228, 0, 1},     {304, 244, 0, 0.5f},     {316, 244, 0.25f, 0.5f},
                                       {316, 228, 0.25f, 1}, {320, 228, 0.25f, 0.5f}, {320, 244, 0.25f, 0},
                                       {332, 244, 0.5f, 0},  {332, 228, 0.5f, 0.5f}};
    EXPECT_EQ(floatsOf(plain), floatsOf(expected));
    expectSameButColored(plain, colored);
    EXPECT_EQ(indexes, (std::vector<GLushort>{8, 9, 10, 10, 11, 8, 12, 13, 14, 14, 15, 12}));
    EXPECT_EQ(std::pair(vertexCount, indexCount), std::pair(8U, 12U));

    std::vector<GLushort> alone(12);
    EXPECT_EQ(GLBitmapFont_getStringIndexes(font.get(), "a\n ", 3, alone.data(), GL_UNSIGNED_SHORT, 8), 12U);
    EXPECT_EQ(alone, indexes);

    // The counts go on from 8 and 12 by three quads, since the blank gets one too. No vertices are
    // written, so the colour may be null.
    GLBitmapFont_getStringVerticesWithColor(font.get(), "a b", 3, 1, {}, {}, nullptr, GL_UNSIGNED_SHORT, 0, nullptr,
                                            nullptr, &vertexCount, &indexCount);
    EXPECT_EQ(std::pair(vertexCount, indexCount), std::pair(20U, 30U));
}

TEST(Font, KeepsItsOwnKerningAndDrawsWithoutAnAtlasOrAKey) {
    char key[] = "A";
    GLBitmapFontKernEntry kerning = {'\n', 2};
    GLBitmapFontCharacter characters[GLBITMAPFONT_CHARACTER_COUNT] = {{1, 0, 1, nullptr, 1, &kerning}, {1, 0, 1, key}};
    auto font = owned(GLBitmapFont_create(characters));
    // Changed after the font was made, so the last check finds 2 only if the font holds its own
    // copy.
    kerning.offset = 9;
    auto firstVertex = [&](const char *text) {
        TexturedVertex vertices[4];
        GLBitmapFont_getStringVertices(font.get(), text, GLBITMAPFONT_USE_STRLEN, 1, {}, {}, GL_UNSIGNED_INT, 0,
                                       vertices, nullptr, nullptr, nullptr);
        return floatsOf(vertices[0]);
    };
    EXPECT_EQ(firstVertex("!"), (Floats{0, 1, 0, 0}));
    GLBitmapFont_setTextureAtlas(font.get(), fixtureAtlas().release(), true);
    EXPECT_EQ(firstVertex("!"), (Floats{0, 1, 0, 1}));
    // The space has no key, so its texture coordinates stay 0 even with an atlas in place.
    EXPECT_EQ(firstVertex("\n "), (Floats{2, 1, 0, 0}));
}

} // namespace
