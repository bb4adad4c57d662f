#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// Not premultiplied.
struct Color {
    uint8_t red, green, blue, alpha;

    bool operator==(const Color &) const = default;
};

// A color that runs from the top of a shape to its bottom.
struct Gradient {
    Color top, bottom;
};

// A corner between pixels, counted from the top left.
struct Corner {
    int x, y;
};

// Painting lays colors over what is there, and is clipped to the picture. It uses whole numbers only, so that every
// machine makes the same bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels; // row by row from the top

    Picture() = default;
    Picture(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    Color &at(int x, int y) { return pixels[y * width + x]; }
    Color at(int x, int y) const { return pixels[y * width + x]; }

    Picture mirrored() const;
    Picture enlarged(int factor) const;

    void paint(int x, int y, Color color);
    void draw(const Picture &other, Corner topLeft);
    void tile(const Picture &pattern, Corner topLeft, int columns, int rows);
    void fillDisc(Gradient gradient, Corner center, int radius);
    void fillPolygon(Gradient gradient, std::span<const Corner> corners);
};

using NamedPictures = std::map<std::string, Picture, std::less<>>;
