#pragma once

#include "tools/resources/sounds/Synthesizer.h"

#include <span>

struct Instrument {
    std::vector<Layer> layers;
    double gain = 0;             // in decibels
    double echo = 0, reverb = 0; // the shares that are sent to each
};

struct Note {
    const Instrument *instrument;
    int key;
    double start, length; // in seconds
    double strength = 1;
};

// The notes in stereo, with their echoes and reverberation, until those have died away.
Audio mixNotes(std::span<const Note> notes, double echoSeconds, double reverbSeconds);
