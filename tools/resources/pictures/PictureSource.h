#pragma once

// Reads the text in which pictures are drawn. assets/pictures/README.md describes it.

#include "tools/resources/Source.h"
#include "tools/resources/pictures/Picture.h"

using Palette = std::map<char, Color>;

Palette readPalette(std::span<const SourceLine> lines);

// Adds a source's pictures to `pictures`, on which its scenes can draw. No picture is ever empty, even after a mistake.
void readPictures(std::span<const SourceLine> lines, const Palette &palette, NamedPictures &pictures);
