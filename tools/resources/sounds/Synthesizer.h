#pragma once

#include "tools/resources/sounds/Audio.h"

enum class Wave {
    SINE,
    TRIANGLE,
    SAW,
    SQUARE,
    NOISE,
    GRIT
};

// One oscillator with its filters and envelope. assets/sounds/instruments.txt explains each setting.
struct Layer {
    Wave wave = Wave::SINE;
    double gain = 0, pan = 0, at = 0;
    double attack = 0.002, decay = 0, sustain = 0, hold = 0, release = 0.05;
    double hz = 0, pitch = 0, sweep = 0, glide = 0.05, slide = 0, vibrato = 0, rate = 5.5;
    double fm = 0, ratio = 1, mellow = 0;
    double lowpass = 0, open = 0, close = 0.1, resonance = 0.7, highpass = 0;
};

constexpr int A4 = 69; // keys are numbered by semitone, as in MIDI

// The layer playing `key` for `seconds`, and its release; it starts and ends in silence.
Samples synthesize(const Layer &layer, int key, double seconds);
