#pragma once

#include "framework/platform/graphics/GLBitmapFont.h"

#include <string_view>

// A line of any length made to fit: as much of its middle as must go is shown as "...". Both ends stay, since they tell
// titles and paths apart, and the end is where a title is typed.
struct FittedText {
    char string[256];
    float width; // pixels
};

FittedText fitText(const GLBitmapFont *font, std::string_view text, float size, float maxWidth);
