#pragma once

// Sound effects and music, through the default output. Whatever fails says so on standard error and leaves the rest
// working; without an output every call stays valid. All but the mixer is for the main thread.

#include "game/model/Sound.h" // AudioManager_play

#include <cstdint>

struct GameSession;

// Loads every sound that sounds.json names and starts the output; a second call begins afresh. The session must last
// for as long as anything plays. Until the first call, nothing does.
void AudioManager_globalInit(GameSession *session);
// Closes the output. The process may also exit while it runs.
void AudioManager_globalShutdown();
void AudioManager_setSpeakerOutput(bool on);

// Starts the music from its beginning, unless the player has switched it off; a pause stays in force. The first file
// that opens is kept, whatever path later calls give.
void AudioManager_startMusic(const char *path);
// Ends a pause too.
void AudioManager_stopMusic();
// Also true while the music is paused.
bool AudioManager_isMusicPlaying();
void AudioManager_pauseMusic();
void AudioManager_resumeMusic();

// Decodes more music when that is due. Call it at least once a second while the music plays.
void AudioManager_singleThreadStreamMusic();

// Fills `buffer` with the next frames of interleaved stereo. It runs on the audio thread: no locks, no allocation.
void AudioManager_mixSamples(int16_t *buffer, uint32_t frameCount);
