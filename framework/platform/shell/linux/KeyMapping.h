#pragma once

#include <SDL.h>

// The code that the same key has on Windows, so that one preferences file serves both; KEY_CODE_NONE when it has none.
unsigned keyCodeOf(SDL_Scancode scancode);

// The character that Windows gives for a key for which SDL sends no text: a control character, or 0.
unsigned controlCharacterOf(const SDL_Keysym &key);
