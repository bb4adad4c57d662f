#pragma once

#include "framework/core/object/TorvoObject.h"

#include <cstddef>
#include <cstdint>

// A whole sound in memory. Its samples never change, so the audio thread may read them for as long as it lives.
struct PCMAudio : TorvoObject {
    uint32_t bytesPerSample;
    uint32_t channelCount;
    uint32_t sampleRate; // frames per second
    size_t frameCount;
    void *samples; // frame after frame, with one sample for each channel
};

// Without `copy` the sound takes over `samples`, which must come from malloc. Fails when there is no memory for a copy.
PCMAudio *PCMAudio_create(uint32_t bytesPerSample, uint32_t channelCount, uint32_t sampleRate, size_t frameCount,
                          void *samples, bool copy);
bool PCMAudio_init(PCMAudio *self, uint32_t bytesPerSample, uint32_t channelCount, uint32_t sampleRate,
                   size_t frameCount, void *samples, bool copy);
void PCMAudio_dispose(TorvoObject *object);
