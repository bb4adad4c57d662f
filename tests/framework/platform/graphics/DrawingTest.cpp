/*
 * Draws with textures and bitmap text in a real OpenGL context and checks what arrives in texture
 * memory and on the screen. The texture tests upload bytes, read them back or draw one pixel, and
 * check that no binding or blending state leaks to the caller. The text test puts a small
 * hand-drawn glyph sheet behind a font and compares the drawn string with a picture. Both suites
 * are the same Canvas under two names, so every test gets a fresh context and the check for GL
 * errors at its end.
 */
#include "tests/framework/platform/graphics/Canvas.h"
#include "tests/framework/platform/graphics/Fixtures.h"

#include <numeric>

namespace {

using Bytes = std::vector<GLubyte>;
using Texture = Canvas;
using Text = Canvas;

Owned<GLTexture> makeTexture(GLenum format, AutoBlendMode blendMode = AUTO_BLEND_MODE_NONE) {
    return owned(GLTexture_create(format, GL_UNSIGNED_BYTE, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT, blendMode,
                                  false, false));
}

GLint boundTexture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

// Reads from whichever texture is bound, so a caller has to bind one first; storedTexels leaves
// its texture bound.
std::vector<GLint> boundParameters() {
    std::vector<GLint> values;
    for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glGetTexParameteriv(GL_TEXTURE_2D, name, &values.emplace_back());
    }
    return values;
}

Bytes storedTexels(const Owned<GLTexture> &texture, GLint mipLevel, size_t size) {
    Bytes texels(size);
    glBindTexture(GL_TEXTURE_2D, texture->textureName);
    // Rows are packed without gaps. Under the default alignment of 4, a row of three RGB pixels
    // would take 12 bytes instead of 9 and shift all that follows. `size` must cover the whole mip
    // level, as GL writes all of it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, mipLevel, texture->bitmapDataFormat, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

TEST_F(Texture, UploadsRowsOfAnyAlignmentIntoOneObject) {
    Bytes pixels(24);
    std::iota(pixels.begin(), pixels.end(), 0);
    auto texture = makeTexture(GL_RGB);
    // Without an image there is nothing to update, so neither call may create a texture object.
    texture->updateImage(texture.get(), 0, 0, 0, 1, 1, 3, pixels.data());
    texture->updateTexParams(texture.get());
    EXPECT_EQ(texture->textureName, 0U);

    texture->setImage(texture.get(), 0, 1, 1, 3, pixels.data());
    GLuint name = texture->textureName;
    // Three RGB pixels need 9 bytes, so these rows carry 0, 1 and 3 bytes of padding. Every byte
    // holds its own index, so texel byte 9, the first of the second row, must equal the row
    // length.
    for (uint32_t bytesPerRow : {9, 10, 12}) {
        texture->setImage(texture.get(), 0, 3, 2, bytesPerRow, pixels.data());
        EXPECT_EQ(boundTexture(), 0);
        EXPECT_EQ(storedTexels(texture, 0, 18)[9], bytesPerRow);
    }
    EXPECT_EQ(std::tuple(texture->textureName, texture->pixelWidth, texture->pixelHeight), std::tuple(name, 3U, 2U));

    // One pixel wide and two high, at x = 1: it replaces bytes 3 to 5 and 12 to 14 of the packed
    // image. The rest is still from the last upload, whose second row began at byte 12.
    const GLubyte column[] = {91, 92, 93, 94, 95, 96};
    texture->updateImage(texture.get(), 0, 1, 0, 1, 2, 3, column);
    EXPECT_EQ(boundTexture(), 0);
    EXPECT_EQ(storedTexels(texture, 0, 18), (Bytes{0, 1, 2, 91, 92, 93, 6, 7, 8, 12, 13, 14, 94, 95, 96, 18, 19, 20}));

    texture.reset();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(Texture, AppliesItsSettings) {
    auto texture = owned(GLTexture_deserialize(readerOf(fixture("texture.json")).get()));
    // Two bytes to the pixel, so each row holds first channels of 0 and 200. Mip level 1 is a
    // single texel with their average, 100.
    const GLubyte pixels[] = {0, 255, 200, 255, 0, 255, 200, 255};
    texture->setImage(texture.get(), 0, 2, 2, 4, pixels);
    EXPECT_NEAR(storedTexels(texture, 1, 2)[0], 100, 1);
    EXPECT_EQ(boundParameters(), (std::vector{GL_LINEAR_MIPMAP_LINEAR, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_REPEAT}));

    // Changing a field does not reach GL until updateTexParams is called.
    texture->magFilter = GL_LINEAR;
    for (bool anisotropic : {true, false}) {
        texture->anisotropicFilter = anisotropic;
        texture->updateTexParams(texture.get());
        GLfloat anisotropy = 0;
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
        EXPECT_EQ(anisotropy > 1, anisotropic);
    }
    EXPECT_EQ(boundParameters()[1], GL_LINEAR);
}

TEST_F(Texture, BlendsAsItsModeSays) {
    struct {
        AutoBlendMode mode;
        bool blendingBefore;
        int red;
        bool blendingAfter;
    } cases[] = {{AUTO_BLEND_MODE_NONE, true, 255, true},
                 {AUTO_BLEND_MODE_OPAQUE, true, 100, false},
                 {AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED, false, 80 + 51, false},
                 {AUTO_BLEND_MODE_TRANSPARENT_PREMULTIPLIED, false, 100 + 51, false}};
    const GLubyte texel[] = {100, 0, 0, 204};
    glClearColor(1, 0, 0, 1);
    for (auto [mode, blendingBefore, red, blendingAfter] : cases) {
        auto texture = makeTexture(GL_RGBA, mode);
        texture->setImage(texture.get(), 0, 1, 1, 4, texel);
        glClear(GL_COLOR_BUFFER_BIT);
        // This function discards whatever is drawn, so a transparent mode passes only if it sets
        // its own function as well as switching blending on.
        glBlendFunc(GL_ZERO, GL_ONE);
        blendingBefore ? glEnable(GL_BLEND) : glDisable(GL_BLEND);

        texture->activate(texture.get());
        glRecti(0, 0, 1, 1);
        texture->deactivate(texture.get());
        EXPECT_NEAR(pixelAt(0, 0)[0], red, 1) << mode;
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, blendingAfter) << mode;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_EQ(boundTexture(), 0);
    }
}

TEST_F(Text, LandsOnTheExpectedPixels) {
    constexpr std::string_view SHEET[] = {".#..........", //
                                          "#.#.........", //
                                          "###.........", //
                                          "#.#.........", //
                                          "...#.#......", //
                                          "...#.#......", //
                                          "...##.......", //
                                          "...#........"};
    Bytes texels;
    // The last row goes first, because GL takes the first uploaded row as the bottom of the
    // texture.
    for (int y = 7; y >= 0; y--) {
        for (char texel : SHEET[y]) {
            texels.push_back(texel == '#' ? 255 : 0);
        }
    }
    auto font = fixtureFont();
    // After release() nothing in this test frees the texture; the font's atlas is given it in the
    // next line.
    GLTexture *texture = makeTexture(GL_ALPHA, AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED).release();
    GLTextureAtlas_setTexture(font->atlas, texture, true);
    GLTexture_setImage(texture, 0, 12, 8, 12, texels.data());

    constexpr ColorRGBA GREEN = {0, 1, 0, 1};
    ColoredTexturedVertex vertices[4 * VERTICES_PER_QUAD];
    GLushort indexes[4 * INDEXES_PER_QUAD];
    unsigned indexCount = 0;
    GLBitmapFont_getStringVerticesWithColor(font.get(), "AV V", 4, -4, {16, 1}, {1, 1}, &GREEN, GL_UNSIGNED_SHORT, 0,
                                            vertices, indexes, nullptr, &indexCount);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) {
        glEnableClientState(array);
    }
    // The arrays are read from these local variables when glDrawElements runs, so they must still
    // be alive then.
    glVertexPointer(2, GL_FLOAT, sizeof(vertices[0]), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(vertices[0]), &vertices[0].s);
    glColorPointer(4, GL_FLOAT, sizeof(vertices[0]), &vertices[0].r);
    GLTexture_activate(texture);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indexes);
    GLTexture_deactivate(texture);

    std::string picture;
    for (int y = 0; y < 6; y++) {
        for (int x = 0; x < 17; x++) {
            // Only pure green counts, so a glyph that is blended with the background or falls
            // between pixels shows up as a gap.
            picture += pixelAt(x, y) == Pixel{0, 255, 0} ? '#' : '.';
        }
        picture += '\n';
    }
    // The A starts at x = 1 and the two Vs at 5 and 12, all at y = 1. The V is lopsided on purpose
    // of the comparison: a mirrored glyph would give another picture, and the empty border shows
    // stray pixels.
    EXPECT_EQ(picture, ".................\n"
                       "..#..#.#....#.#..\n"
                       ".#.#.#.#....#.#..\n"
                       ".###.##.....##...\n"
                       ".#.#.#......#....\n"
                       ".................\n");
}

} // namespace
