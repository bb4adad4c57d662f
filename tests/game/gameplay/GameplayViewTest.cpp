/*
 * Looks at drawn frames to check that blocks, hearts, the water gauge, the breath meter and the
 * scroll between levels show the state of the game. The tests change the model directly and run a
 * tick so that a new frame is drawn, then compare pixels or small cut-out pictures. Most
 * comparisons are with another part of the same game, such as an empty tile, and few depend on
 * fixed colours.
 */
#include "game/gameplay/GameplayView.h"

#include "game/gameplay/PauseMenu.h"
#include "tests/game/gameplay/Playthrough.h"
#include "tests/support/Files.h"
#include "tests/support/Output.h"

#include <algorithm>

namespace {

using Picture = std::vector<uint32_t>;

Picture pictureOf(const Playthrough &game, PixelRect area) {
    const Picture frame = game.pixels();
    Picture picture;
    // The right and bottom edges are left out, so a tile gives 16 by 16 pixels.
    for (auto y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++) {
        const auto row = frame.begin() + y * FRAME_WIDTH;
        picture.insert(picture.end(), row + static_cast<int>(area.left), row + static_cast<int>(area.right));
    }
    return picture;
}

// The background changes only from left to right, so a tile looks the same anywhere in its column.
Picture firstTileOf(const Playthrough &game, int row, float offsetY = 0) {
    return pictureOf(game, rectAt(0, static_cast<float>(row * TILE_SIZE) + offsetY, TILE_SIZE, TILE_SIZE));
}

// From the centre of the breath meter downward.
Picture meterWith(Playthrough &game, int air) {
    game.play->player->air = air;
    // The tick is there to have a frame drawn with the new value.
    game.wait(1);
    return pictureOf(game, rectAt(576, 306, 1, 60));
}

// The bubble is filled, and the ring is not.
void expectBreathMeter(Playthrough &game, bool filled) {
    const Picture bare = meterWith(game, 0);
    for (const auto &[air, radius] : {std::pair{900, 50}, {450, 25}, {180, 10}}) {
        const Picture meter = meterWith(game, air);
        // Both columns are compared from the bottom up, so the first difference is the outer edge
        // of the meter. What remains from there to the centre is the radius: 900 units of air give
        // 50 pixels, 180 give 10.
        EXPECT_EQ(meter.rend() - std::mismatch(meter.rbegin(), meter.rend(), bare.rbegin()).first, radius);
        EXPECT_EQ(meter.front() != bare.front(), filled);
    }
}

} // namespace

TEST(GameplayView, EverySpriteThatItAsksForIsInTheAtlas) {
    LevelModel level = typicalLevel();
    // Puts the surface just above the bottom, so that the water's sprites are written as well.
    level.waterLevel = 1;
    Playthrough game({level});
    game.begin();
    const GameplayView *view = game.play->view;
    SpriteWriter counter = {{}, view->spriteAtlas};
    // Without buffers the writer only counts. The second call must see the same view, since the
    // buffers are made to fit this count exactly.
    GameplayView_writeSprites(view, counter);
    std::vector<ColoredTexturedVertex> vertices(counter.vertexCount);
    std::vector<GLushort> indexes(counter.indexCount);
    SpriteWriter filler = {{vertices.data(), indexes.data()}, view->spriteAtlas};
    GameplayView_writeSprites(view, filler);

    // A key that the atlas lacks gives a quad with no area of the texture.
    ASSERT_FALSE(vertices.empty());
    for (size_t corner = 0; corner < vertices.size(); corner += VERTICES_PER_QUAD) {
        EXPECT_NE(vertices[corner].s, vertices[corner + 1].s) << vertices[corner].x << ", " << vertices[corner].y;
    }
}

TEST(GameplayView, BlocksShowTheStateThatTheyAreIn) {
    enum Row {
        EMPTY,
        BLUE,
        YELLOW,
        SWITCHABLE,
        PHASING,
        GEM
    };
    Playthrough game({drawLevel({".", "b", "y", "=", "p", "*"}, GEM)});
    game.begin();
    const Picture empty = firstTileOf(game, EMPTY);
    const Picture outline = firstTileOf(game, YELLOW);
    for (const Row row : {BLUE, SWITCHABLE, PHASING, GEM}) {
        EXPECT_NE(firstTileOf(game, row), empty) << row;
        // The yellow block starts as an outline, so a block that merely differs from an empty tile
        // could still be drawn in the wrong state.
        EXPECT_NE(firstTileOf(game, row), outline) << row;
    }
    EXPECT_NE(outline, empty);

    LevelModel_switchBlocks(game.play->level, 1);
    // The phasing block needs play to be under way before it changes, and this key starts it
    // without a step sideways.
    game.press(KEY_CODE_DOWN_ARROW);
    game.wait(90);
    EXPECT_EQ(firstTileOf(game, SWITCHABLE), empty);
    EXPECT_EQ(firstTileOf(game, PHASING), empty);
}

TEST(GameplayView, AFreeBlockCoversAFixedOneThatComesLaterInTheGrid) {
    Playthrough game({drawLevel({"F", "#"}, 1)});
    game.begin();
    const uint32_t fallingBlock = game.pixelAt(8, 8);
    ASSERT_NE(game.pixelAt(8, 24), fallingBlock);
    // The falling block now covers nearly the whole stone below it. Drawn in grid order, the stone
    // would come second and hide it.
    game.play->level->blocks[0].y += TILE_SIZE - 0.4f;
    game.wait(1);
    EXPECT_EQ(game.pixelAt(8, 24), fallingBlock);
}

TEST(GameplayView, TheNextLevelPushesTheFinishedOneDownWithNoPlayerInEither) {
    Playthrough game({ladderLevel(), drawLevel({"#", "P"})});
    game.begin();
    const Picture empty = firstTileOf(game, 10);
    const Picture stone = firstTileOf(game, 2);
    game.climbOut();
    // Still water gives no bonus, so this one tick already starts the scroll.
    game.wait(1);
    // A fully opaque player would be seen if either level still drew one.
    game.play->player->alpha = PLAYER_ALPHA_MAX;
    game.runFrames(1, 20.5 / 60); // to half of the scroll's 43 ticks

    EXPECT_EQ(firstTileOf(game, 2, 240), stone);
    // At the halfway point both levels are 240 pixels from their places: the old one has moved
    // down, and the new one has that far still to go. Row 27 of the new level therefore appears at
    // 432 - 240 = 192.
    EXPECT_EQ(firstTileOf(game, 27, -240), stone);
    // The new level's player starts on this tile, which must look empty during the scroll.
    EXPECT_EQ(firstTileOf(game, 28, -240), empty);
    EXPECT_NEAR(levelScrollCurveFunc(0.25f), 0.130534, 1e-6);
    // The two values add up to 1, so the second half of the curve mirrors the first.
    EXPECT_NEAR(levelScrollCurveFunc(0.75f), 0.869466, 1e-6);
}

TEST(GameplayView, TheHeartBeingLostIsCountedUntilTheFadeEnds) {
    constexpr PixelRect HEARTS = {536, 576, 8, 25};
    Playthrough game({ladderLevel()});
    game.begin();
    const Picture three = pictureOf(game, HEARTS);
    game.choose(PAUSE_RETRY_LEVEL);
    game.wait(108);
    // The heart is already gone from the count, but the picture keeps it for the last tick of the
    // fade.
    EXPECT_EQ(pictureOf(game, HEARTS), three);
    game.wait(1);
    EXPECT_NE(pictureOf(game, HEARTS), three);
}

TEST(GameplayView, TheGaugeSpansThePlayfieldAndAnyDepthThatTheWaterStartsFrom) {
    constexpr uint32_t DRY = 0xCFCFCF, DRY_DEPTH = 0x9F9F9F;
    // The gauge is 100 pixels high and ends at y 228. From 0 to 480, a level of 240 lies 50 pixels
    // up, at 178. A start of -480 doubles the span and moves zero up to 178, so 240 then lies 75
    // pixels up, at 153. Levels beyond the span stop at its ends.
    const struct {
        float start, now;
        int notchY, surfaceY;
    } cases[] = {{120, 240, 228, 178},
                 {-480, 240, 178, 153},
                 {-480, -240, 178, 203},
                 {-480, -900, 178, 228},
                 {0, 900, 228, 128}};
    Playthrough game({ladderLevel()});
    game.begin();
    for (const auto &[start, now, notchY, surfaceY] : cases) {
        // The starting depth is read from the set's own level, and the current one from the level
        // in play.
        game.play->levelSet->levels[0]->waterLevel = start;
        game.play->level->waterLevel = now;
        game.wait(1);
        EXPECT_EQ(game.pixelAt(557, notchY), 0u);
        EXPECT_EQ(game.pixelAt(594, notchY), 0u);
        EXPECT_EQ(game.pixelAt(576, 127), 0u);
        for (int y = 128; y < 228; y++) {
            // Above the surface a pixel has the dry colour for its side of the notch, and from the
            // surface down it must not.
            ASSERT_EQ(game.pixelAt(576, y) == (y < notchY ? DRY : DRY_DEPTH), y < surfaceY) << now << " at " << y;
        }
    }
}

TEST(GameplayView, TheBreathMeterShrinksWithTheAirWithAndWithoutShaders) {
    for (const bool withShaders : {true, false}) {
        Playthrough game({ladderLevel()});
        if (!withShaders) {
            // This has to be set before the game begins, which is when the shaders are looked for.
            game.hiddenExtensions = {"GL_ARB_shader_objects"};
        }
        game.begin();
        expectBreathMeter(game, withShaders);
    }
}

TEST(GameplayView, AShaderThatFailsGivesThePlainRing) {
    const TemporaryFolder resources;
    Playthrough game({ladderLevel()});
    putFile(resources.path("air_bubble.vert"), contentsOf("air_bubble.vert"));
    putFile(resources.path("air_bubble.frag"), "no shader");
    // From here on, shader files are found in the temporary folder. The good vertex shader had to
    // be read before the change, while its own folder was still current.
    std::filesystem::current_path(resources.path());
    EXPECT_TRUE(errorsOf([&game] { game.begin(); }).starts_with("Error: "));
    expectBreathMeter(game, false);
}
