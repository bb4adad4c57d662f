#pragma once

#include "framework/platform/graphics/Vertices.h"
#include "tools/resources/pictures/Picture.h"

// Many pictures in one texture.
struct Sheet {
    Picture picture;
    std::map<std::string, TextureRect> entries; // t grows upward, as the game loads its images bottom row first
};

// Packs pictures into the smallest square whose side is a power of two. Each is ringed by a copy of its own edge, so a
// sample that strays over the edge never meets a neighbour.
Sheet packSheet(const NamedPictures &pictures);
