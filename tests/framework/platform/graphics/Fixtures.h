#pragma once

#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/platform/graphics/GLBitmapFont.h"
#include "tests/support/Files.h"
#include "tests/support/Owned.h"

inline std::string fixture(const std::string &name) {
    return contentsOf("tests/framework/platform/graphics/fixtures/" + name);
}

inline Owned<JSONDeserializationContext> readerOf(const std::string &json) {
    return owned(JSONDeserializationContext_createWithString(json.data(), json.size()));
}

// "A" is the top left eighth of the texture, a quarter wide and a half tall. "V" lies diagonally below it.
inline Owned<GLTextureAtlas> fixtureAtlas() {
    return owned(GLTextureAtlas_deserialize(readerOf(fixture("atlas.json")).get()));
}

// Glyphs are 0.75 wide. A advances by 1. V advances by 1.25, starts 0.25 in, and is kerned by -0.25 after A and by 0.5
// after a newline. Every other character is a blank of 0.5.
inline Owned<GLBitmapFont> fixtureFont() {
    auto font = owned(GLBitmapFont_deserialize(readerOf(fixture("font.json")).get()));
    GLBitmapFont_setTextureAtlas(font.get(), fixtureAtlas().release(), true);
    return font;
}
