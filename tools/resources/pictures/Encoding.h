#pragma once

// Pictures and their metadata as the bytes of files. Each gives an empty string when its encoder fails.

#include "framework/platform/graphics/GLBitmapFont.h"
#include "tools/resources/pictures/Sheet.h"

std::string encodePNG(const Picture &picture);

// A Windows icon with one image for each picture. They must be square, and at most 256 pixels wide.
std::string encodeIcon(std::span<const Picture> pictures);

std::string encodeTexture(std::string imageName, GLenum filter);
std::string encodeAtlas(std::string textureName, const Sheet &sheet);
std::string encodeFont(std::string atlasName,
                       std::span<const GLBitmapFontCharacter, GLBITMAPFONT_CHARACTER_COUNT> characters);
