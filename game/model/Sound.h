#pragma once

// Starts the named sound effect. The model only declares this: the game's audio manager defines it, and so does the
// recorder that tests and tools link instead. The model's names are string literals.
void AudioManager_play(const char *name);
