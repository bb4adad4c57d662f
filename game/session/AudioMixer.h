#pragma once

// The half of the audio manager that the two threads share: the voices and the ring of decoded music. AudioMixer.cpp
// also defines those functions of AudioManager.h that need nothing else.

#include "framework/platform/audio/PCMAudio.h"
#include "framework/platform/audio/PCMAudioStream.h"

// The output's format, and the music's: signed 16-bit samples.
constexpr uint32_t AUDIO_SAMPLE_RATE = 44100;
constexpr uint32_t AUDIO_CHANNEL_COUNT = 2;

constexpr size_t VOICE_COUNT = 96;

// Plays the sound's samples as mono, unless every voice is taken. The sound must outlive its voice.
void AudioMixer_startVoice(const PCMAudio *sound);

// Plays the stream in a loop, from where it stands. It is read on the main thread only, until the music stops.
void AudioMixer_startMusic(PCMAudioStream *music);

// Ends every voice and the music. The audio thread must not be running.
void AudioMixer_reset();
