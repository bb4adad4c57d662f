/*
 * Arranges pictures in columns on a square texture, widest first, and doubles the side from 1
 * until all of them fit. Each picture is drawn with a border around it, while the rectangle
 * recorded under its name leaves the border out.
 */
#include "tools/resources/pictures/Sheet.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int RING = 1;

using Entry = const NamedPictures::value_type *;

Picture ringed(const Picture &picture) {
    Picture result(picture.width + 2 * RING, picture.height + 2 * RING);
    for (int y = 0; y < result.height; y++) {
        for (int x = 0; x < result.width; x++) {
            // Clamping takes ring texels from the nearest edge texel, which needs a picture of at
            // least 1 by 1.
            result.at(x, y) =
                picture.at(std::clamp(x - RING, 0, picture.width - 1), std::clamp(y - RING, 0, picture.height - 1));
        }
    }
    return result;
}

// Rows count down from the top but t grows upward: on a side of 8, a picture 6 high at y = 1 gets
// top 7/8 and bottom 1/8.
TextureRect textureRectOf(const Picture &picture, Corner topLeft, int side) {
    auto fraction = [side](int texels) { return static_cast<float>(texels) / static_cast<float>(side); };
    return {.left = fraction(topLeft.x),
            .right = fraction(topLeft.x + picture.width),
            .bottom = fraction(side - topLeft.y - picture.height),
            .top = fraction(side - topLeft.y)};
}

// Fills columns from the top down, each as wide as its first picture.
std::optional<Sheet> packColumns(std::span<const Entry> widestFirst, int side) {
    Sheet sheet{{side, side}};
    Corner place{0, 0};
    int columnEnd = 0;
    for (Entry entry : widestFirst) {
        const auto &[name, picture] = *entry;
        Picture cell = ringed(picture);
        if (place.y + cell.height > side) {
            place = {columnEnd, 0};
        }
        columnEnd = std::max(columnEnd, place.x + cell.width);
        // A cell taller than the side wouldn't fit even in a fresh column, so its height is
        // checked apart.
        if (columnEnd > side || cell.height > side) {
            return std::nullopt;
        }
        sheet.picture.draw(cell, place);
        sheet.entries[name] = textureRectOf(picture, {place.x + RING, place.y + RING}, side);
        place.y += cell.height;
    }
    return sheet;
}

} // namespace

Sheet packSheet(const NamedPictures &pictures) {
    std::vector<Entry> entries;
    for (const auto &entry : pictures) {
        entries.push_back(&entry);
    }
    // Pictures of equal width stay in the map's order, by name, so the layout is repeatable.
    std::ranges::stable_sort(entries, std::greater(), [](Entry entry) { return entry->second.width; });
    for (int side = 1;; side *= 2) {
        if (std::optional<Sheet> sheet = packColumns(entries, side)) {
            return *sheet;
        }
    }
}
