#pragma once

// The types that the session's resource manager knows, and what a reference to each gives.
inline constexpr char RESOURCE_TYPE_PNG_FLIP[] = "png_flip";           // BitmapImage, rows bottom-up
inline constexpr char RESOURCE_TYPE_TEXTURE[] = "texture";             // GLTexture
inline constexpr char RESOURCE_TYPE_TEXTURE_ATLAS[] = "texture_atlas"; // GLTextureAtlas
inline constexpr char RESOURCE_TYPE_BITMAP_FONT[] = "bitmap_font";     // GLBitmapFont
inline constexpr char RESOURCE_TYPE_VORBIS[] = "vorbis";               // PCMAudio

// The files of the resource folder that several parts of the game use.
inline constexpr char FONT_FILE[] = "pixelfont.json";
inline constexpr char SPRITE_ATLAS_FILE[] = "sprite_atlas.json";
inline constexpr char SPRITE_TEXTURE_FILE[] = "sprites.json";
inline constexpr char MUSIC_FILE[] = "music.ogg";
