#include "tools/resources/pictures/PictureResources.h"

#include "tools/resources/pictures/Encoding.h"
#include "tools/resources/pictures/PictureSource.h"

#include <array>

namespace {

constexpr int LINE_HEIGHT = 16; // pixels to the em
constexpr int GLYPH_TOP = 2;    // blank rows of the line above the capitals
constexpr int LETTER_SPACING = 1;

// Centred text of an odd width starts on half a pixel, where each sample would fall between two texels and could take
// either. This nudge, in pixels, decides it for all of them alike, and moves no other text at 16 or 32 pixels.
constexpr float GLYPH_NUDGE = 0.125f;

std::string sourcePath(const std::string &name) {
    return "assets/pictures/" + name + ".txt";
}

// The pictures read so far, and the build to which they are added.
struct Studio {
    Build &build;
    const Palette &palette;
    NamedPictures pictures;

    void read(const std::string &source) { readPictures(build.linesOf(sourcePath(source)), palette, pictures); }

    // A picture that `source` must have given, with just this height, and this width unless it is 0.
    Picture require(const std::string &source, const std::string &name, int width, int height) {
        auto found = pictures.find(name);
        if (found != pictures.end() && found->second.height == height && (width == 0 || found->second.width == width)) {
            return found->second;
        }
        std::string size = (width == 0 ? "" : std::to_string(width) + " wide and ") + std::to_string(height) + " high";
        build.mistakes.push_back(sourcePath(source) + ": expected a picture " + inQuotes(name) + ", " + size);
        return {1, 1};
    }

    void add(const std::string &path, std::string bytes) {
        if (bytes.empty()) {
            build.mistakes.push_back(path + ": cannot be encoded");
        }
        build.add(path, std::move(bytes));
    }

    void addTexture(const std::string &name, const Picture &picture, GLenum filter) {
        add("Resources/" + name + ".png", encodePNG(picture));
        add("Resources/" + name + ".json", encodeTexture(name + ".png", filter));
    }

    void addAtlas(const std::string &name, const std::string &textureName, const NamedPictures &contents) {
        Sheet sheet = packSheet(contents);
        addTexture(textureName, sheet.picture, GL_NEAREST);
        add("Resources/" + name + ".json", encodeAtlas(textureName + ".json", sheet));
    }
};

void makeSprites(Studio &studio) {
    for (const char *source : {"blocks", "player", "tools", "water", "sidebar"}) {
        studio.read(source);
    }
    NamedPictures sprites = studio.pictures;
    std::erase_if(sprites, [](const auto &entry) { return entry.first.starts_with('_'); });
    studio.addAtlas("sprite_atlas", "sprites", sprites);
}

void makeTitle(Studio &studio) {
    studio.read("logo");
    studio.addTexture("splash_text", studio.require("logo", "splash_text", 512, 256), GL_NEAREST);

    // It drifts by fractions of a pixel, and would jerk if it were not filtered.
    studio.read("title");
    studio.addTexture("splash_background", studio.require("title", "splash_background", 512, 512), GL_LINEAR);
}

void makeIcon(Studio &studio) {
    studio.read("icon");
    std::vector<Picture> images;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        images.push_back(studio.require("icon", "icon_" + std::to_string(size), size, size));
    }
    studio.add("game/windows/drenchfall.ico", encodeIcon(images));
}

void makeFont(Studio &studio) {
    constexpr int GLYPH_HEIGHT = 13;
    studio.read("font");
    NamedPictures cells;
    std::array<std::string, GLBITMAPFONT_CHARACTER_COUNT> keys;
    std::array<GLBitmapFontCharacter, GLBITMAPFONT_CHARACTER_COUNT> characters{};
    for (size_t index = 0; index < characters.size(); index++) {
        char character = static_cast<char>(GLBITMAPFONT_FIRST_CHARACTER + index);
        keys[index] = character == ' ' ? "space" : std::string(1, character);
        Picture glyph = studio.require("font", keys[index], 0, GLYPH_HEIGHT);
        Picture &cell = cells[keys[index]] = Picture(glyph.width, LINE_HEIGHT);
        cell.draw(glyph, {0, GLYPH_TOP});
        characters[index] = {.advance = static_cast<float>(glyph.width + LETTER_SPACING) / LINE_HEIGHT,
                             .glyphOffset = GLYPH_NUDGE / LINE_HEIGHT,
                             .glyphWidth = static_cast<float>(glyph.width) / LINE_HEIGHT,
                             .atlasKey = keys[index].data()};
    }
    studio.addAtlas("pixelfont_atlas", "pixelfont_glyphs", cells);
    studio.add("Resources/pixelfont.json", encodeFont("pixelfont_atlas.json", characters));
}

} // namespace

void makePictureResources(Build &build) {
    Palette palette = readPalette(build.linesOf(sourcePath("palette")));

    Studio art{build, palette};
    makeSprites(art);
    makeTitle(art);
    makeIcon(art);

    Studio lettering{build, palette};
    makeFont(lettering);

    for (std::string shader : {"air_bubble.vert", "air_bubble.frag"}) {
        build.add("Resources/" + shader, build.bytesOf("assets/pictures/" + shader));
    }
}
