/*
 * Loads the shipped sprites and font the way the game names them, from atlas to texture to image,
 * and checks the result texel by texel. LoadedAtlas does the loading and translates atlas keys
 * into texel bounds; both fixtures inherit it and open their own atlas in SetUp, the font's being
 * named by the font itself. The tests then look at sizes, at the borders between entries, at the
 * glyphs' colors and at how wide texts become on screen.
 */
#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/graphics/GLBitmapFont.h"
#include "framework/platform/graphics/PNGImageIO.h"
#include "game/model/BlockKinds.h"
#include "game/model/PlayerModel.h"
#include "game/model/Powerup.h"
#include "tests/support/Owned.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <span>
#include <utility>

namespace {

// Each object is read from its own context, which is released on return while the object passes to
// the caller.
template <typename Class>
Owned<Class> load(const std::string &name, Class *(*deserialize)(DeserializationContext *)) {
    Owned<DeserializationContext> context(JSONDeserializationContext_createWithFile(("Resources/" + name).c_str()));
    return Owned<Class>(deserialize(context.get()));
}

// An atlas with the image that the game would upload for it.
struct LoadedAtlas {
    struct Texels {
        int left, right, bottom, top; // right and top lie just outside
    };

    Owned<GLTextureAtlas> atlas;
    Owned<BitmapImage> image;

    void open(const std::string &name) {
        ASSERT_TRUE(atlas = load(name, GLTextureAtlas_deserialize));
        Owned<GLTexture> texture = load(atlas->textureName, GLTexture_deserialize);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->magFilter, GLenum{GL_NEAREST});
        std::string path = std::string("Resources/") + texture->imageName;
        image.reset(PNGImageIO_loadPNGFile(path.c_str(), IMAGE_PIXEL_FORMAT_FROM_FILE, true));
        ASSERT_TRUE(image);
        // texelAt reads four bytes for a texel, so another format would give nonsense rather than
        // an error.
        ASSERT_EQ(image->pixelFormat, IMAGE_PIXEL_FORMAT_RGBA8);
    }

    Texels texelsOf(const char *key) const {
        // Atlas coordinates are fractions of the image's side: 0.25 of 64 texels is 16. One that
        // does not land on a whole texel is reported and rounded toward zero.
        auto whole = [key](float coordinate, uint32_t side) {
            float texels = coordinate * static_cast<float>(side);
            EXPECT_EQ(texels, std::floor(texels)) << key;
            return static_cast<int>(texels);
        };
        TextureRect rect = GLTextureAtlas_lookup(atlas.get(), key);
        return {whole(rect.left, image->width), whole(rect.right, image->width), whole(rect.bottom, image->height),
                whole(rect.top, image->height)};
    }

    uint32_t texelAt(int x, int y) const {
        uint32_t texel = 0;
        // Rows are stepped by bytesPerRow, which may exceed the width in texels. memcpy is used
        // because the bytes need not be aligned for a uint32_t.
        memcpy(&texel, image->pixels + y * image->bytesPerRow + x * sizeof(texel), sizeof(texel));
        return texel;
    }

    // Each entry must be ringed by copies of its edge, and share no texel of either with another.
    void expectNoBleeding() const {
        size_t count = 0;
        const char **keys = GLTextureAtlas_getKeys(atlas.get(), &count);
        // The assertions below return early, and the array must be released then too.
        ScopeGuard freer([&] { free(keys); });
        // For each texel, the key of the entry that claimed it, or null.
        std::vector<const char *> owners(size_t{image->width} * image->height);
        for (const char *key : std::span(keys, count)) {
            auto [left, right, bottom, top] = texelsOf(key);
            // Strict bounds leave room for the ring of one texel, so that the indices below stay
            // inside the image.
            ASSERT_TRUE(0 < left && left < right && right < static_cast<int>(image->width)) << key;
            ASSERT_TRUE(0 < bottom && bottom < top && top < static_cast<int>(image->height)) << key;
            for (int y = bottom - 1; y <= top; y++) {
                for (int x = left - 1; x <= right; x++) {
                    // Claims the texel and gets its earlier owner, which must be null. On a clash
                    // the failure shows both keys.
                    ASSERT_STREQ(std::exchange(owners[y * image->width + x], key), nullptr) << key;
                    // Clamping leads from a texel of the ring to the nearest one inside the entry:
                    // at x = left - 1 it is the one at left. Within the entry a texel is compared
                    // with itself.
                    ASSERT_EQ(texelAt(x, y), texelAt(std::clamp(x, left, right - 1), std::clamp(y, bottom, top - 1)))
                        << key;
                }
            }
        }
    }
};

struct ShippedSprites : testing::Test, LoadedAtlas {
    void SetUp() override { open("sprite_atlas.json"); }
};

TEST_F(ShippedSprites, HaveEveryKeyThatIsDrawnOnATileAtTheSizeOfOne) {
    std::vector<const char *> keys = {"outline", "pencil", "cross", "eraser", "arrow"};
    // Starts at stone, so the empty type, which comes before it, needs no sprite.
    for (int type = BLOCK_TYPE_STONE; type < BLOCK_TYPE_COUNT; type++) {
        keys.push_back(blockKindOf(static_cast<BlockType>(type)).spriteName);
    }
    for (PowerupType type : {POWERUP_TYPE_KEY, POWERUP_TYPE_HEART, POWERUP_TYPE_GEM}) {
        keys.push_back(getPowerupName(type));
    }
    for (int state = 0; state <= PLAYER_ANIMATION_JUMP_BACK; state++) {
        // Zeroed except for the state, so each name is that of a state with the other fields at 0.
        PlayerModel player{};
        player.animState = static_cast<PlayerAnimationState>(state);
        keys.push_back(PlayerModel_getSpriteName(&player));
    }
    for (const char *key : keys) {
        auto [left, right, bottom, top] = texelsOf(key);
        EXPECT_EQ(std::pair(right - left, top - bottom), std::pair(16, 16)) << key;
    }
}

TEST_F(ShippedSprites, HaveEveryKeyThatIsStretched) {
    for (const char *key :
         {"water", "sidebar_topleft", "sidebar_top", "sidebar_topright", "sidebar_left", "sidebar_center",
          "sidebar_right", "sidebar_bottomleft", "sidebar_bottom", "sidebar_bottomright"}) {
        EXPECT_TRUE(GLTextureAtlas_hasKey(atlas.get(), key)) << key;
    }
}

TEST_F(ShippedSprites, DoNotBleed) {
    expectNoBleeding();
}

struct ShippedFont : testing::Test, LoadedAtlas {
    // Loaded before SetUp, which needs the font to learn its atlas's name. As a member of the
    // derived class it is also destroyed before the atlas that it is given.
    Owned<GLBitmapFont> font = load("pixelfont.json", GLBitmapFont_deserialize);

    void SetUp() override {
        ASSERT_TRUE(font);
        open(font->atlasName);
        GLBitmapFont_setTextureAtlas(font.get(), atlas.get(), false);
    }
};

TEST_F(ShippedFont, DoesNotBleed) {
    expectNoBleeding();
}

TEST_F(ShippedFont, HasEveryGlyphInWhiteWithATexelToAPixel) {
    for (const GLBitmapFontCharacter &character : font->characters) {
        SCOPED_TRACE(character.atlasKey);
        auto [left, right, bottom, top] = texelsOf(character.atlasKey);
        // The width is counted in heights of the font, so a glyph of 0.5 has to be 8 texels wide.
        EXPECT_EQ(right - left, character.glyphWidth * 16);
        EXPECT_EQ(top - bottom, 16);
        bool inked = false;
        for (int y = bottom; y < top; y++) {
            for (int x = left; x < right; x++) {
                // Either wholly clear or opaque white: stray color in clear texels is refused too.
                ASSERT_TRUE(texelAt(x, y) == 0 || texelAt(x, y) == UINT32_MAX);
                inked |= texelAt(x, y) != 0;
            }
        }
        // Only the first character has to be blank. It is recognized by its address, so the loop
        // must go by reference and not by copy.
        EXPECT_EQ(inked, &character != &font->characters[0]);
    }
}

TEST_F(ShippedFont, FitsTheLayouts) {
    // The room is in the same unit as emHeight, and measureString gives widths for a height of 1.
    // The long sentence may thus measure at most 480 / 16 = 30, and the question 640 / 32 = 20.
    const struct {
        const char *text;
        float emHeight;
        float room;
    } cases[] = {
        {"Too many powerups", 16, 124},
        {"Initially on: YES", 16, 124},
        {"Switchable block", 16, 124},
        {"Direction: RIGHT", 16, 124},
        {"< Level 100/100 >", 16, 124},
        {"Points: 9999999", 16, 115},
        {"10", 16, 20},
        {"Somebody had opened the sluices, and now the whole town was under a wave.", 16, 480},
        {"Save changes before quitting?", 32, 640},
    };
    for (auto [text, emHeight, room] : cases) {
        EXPECT_LE(GLBitmapFont_measureString(font.get(), text, GLBITMAPFONT_USE_STRLEN) * emHeight, room) << text;
    }
}

// A pixel whose middle fell just between two texels could take either, and the glyph would smear.
TEST_F(ShippedFont, CentredTextIsNeverSampledBetweenTexels) {
    for (float emHeight : {-16.0f, -32.0f}) {
        for (char character = GLBITMAPFONT_FIRST_CHARACTER; character <= GLBITMAPFONT_LAST_CHARACTER; character++) {
            TexturedVertex corners[VERTICES_PER_QUAD];
            GLBitmapFont_getStringVertices(font.get(), &character, 1, emHeight, {320, 240}, {0.5f, 0.5f},
                                           GL_UNSIGNED_SHORT, 0, corners, nullptr, nullptr, nullptr);
            // Takes the fraction of the left edge and wants it more than 0.1 away from a half. A
            // glyph 7 pixels wide, centred on 320 and not moved, would start at 316.5 and fail;
            // one starting at 316 passes.
            EXPECT_GT(std::abs(corners[0].x - std::floor(corners[0].x) - 0.5f), 0.1f) << character;
        }
    }
}

} // namespace
