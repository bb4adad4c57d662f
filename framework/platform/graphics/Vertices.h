#pragma once

// What quads are made of.

constexpr unsigned VERTICES_PER_QUAD = 4;
constexpr unsigned INDEXES_PER_QUAD = 6;

struct Point2D {
    float x, y;
};

struct ColorRGBA {
    float r, g, b, a;
};

// In texture coordinates: s for left and right, t for bottom and top.
struct TextureRect {
    float left, right, bottom, top;
};

struct TexturedVertex {
    float x, y;
    float s, t;
};

struct ColoredTexturedVertex {
    float x, y;
    float s, t;
    float r, g, b, a;
};
