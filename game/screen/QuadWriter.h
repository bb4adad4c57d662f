#pragma once

// Sprites and text are drawn by a producer: a function that writes its quads to a writer. It runs twice, once to count
// the quads and once to fill buffers of just that size, so it must write the same both times. Nothing is allocated.

#include "framework/platform/graphics/GLBitmapFont.h"
#include "game/screen/Frame.h"

// Line heights, in pixels.
constexpr float LARGE_TEXT = 32;
constexpr float SMALL_TEXT = 16;

// The point of a text's box that is put at the position given.
constexpr Point2D ANCHOR_CENTER = {0.5f, 0.5f};
constexpr Point2D ANCHOR_LEFT = {0, 0.5f};
constexpr Point2D ANCHOR_RIGHT = {1, 0.5f};
constexpr Point2D ANCHOR_TOP = {0.5f, 1};
constexpr Point2D ANCHOR_TOP_LEFT = {0, 1};
constexpr Point2D ANCHOR_BOTTOM = {0.5f, 0};
constexpr Point2D ANCHOR_BOTTOM_LEFT = {0, 0};

// With null arrays it only counts.
struct QuadWriter {
    ColoredTexturedVertex *vertices = nullptr;
    GLushort *indexes = nullptr;
    unsigned vertexCount = 0;
    unsigned indexCount = 0;

    ColoredTexturedVertex *nextVertex() const { return vertices != nullptr ? vertices + vertexCount : nullptr; }
    GLushort *nextIndex() const { return indexes != nullptr ? indexes + indexCount : nullptr; }
};

struct SpriteWriter : QuadWriter {
    const GLTextureAtlas *atlas;

    void sprite(const char *key, PixelRect rect, ColorRGBA color = COLOR_WHITE);
};

struct TextWriter : QuadWriter {
    const GLBitmapFont *font;

    void text(const char *string, Point2D position, Point2D anchor, float size, ColorRGBA color = COLOR_BLACK);
    // Large, and centred on the frame's middle and on `y`.
    void menuItem(const char *string, float y, ColorRGBA color);
};

// In pixels.
float textWidth(const GLBitmapFont *font, const char *string, float size);

// The OpenGL buffers that a screen or a view streams its quads through.
struct QuadBuffers {
    GLuint vertexBuffer;
    GLuint indexBuffer;
};

// Whether the driver has the buffer objects that every screen draws through; without them nothing can be drawn.
bool QuadBuffers_areSupported();
QuadBuffers QuadBuffers_generate();
void QuadBuffers_delete(QuadBuffers buffers);

// Sizes the buffers for what `writer` has counted and points it at their start. False when there is nothing to fill.
bool QuadBuffers_map(QuadBuffers buffers, QuadWriter &writer);
// Ends the filling, and draws what was written.
void QuadBuffers_draw(const QuadWriter &writer, GLTexture *texture);

template <typename Writer, typename Producer>
void drawQuads(QuadBuffers buffers, GLTexture *texture, Writer writer, Producer produce) {
    produce(writer);
    if (QuadBuffers_map(buffers, writer)) {
        produce(writer);
        QuadBuffers_draw(writer, texture);
    }
}

// `produce` takes a SpriteWriter &.
template <typename Producer>
void drawSprites(QuadBuffers buffers, GLTexture *texture, const GLTextureAtlas *atlas, Producer produce) {
    drawQuads(buffers, texture, SpriteWriter{{}, atlas}, produce);
}

// `produce` takes a TextWriter &.
template <typename Producer>
void drawText(QuadBuffers buffers, const GLBitmapFont *font, Producer produce) {
    drawQuads(buffers, font->atlas->texture, TextWriter{{}, font}, produce);
}
