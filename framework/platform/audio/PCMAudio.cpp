/*
 * Holds a whole sound as one object that owns its sample buffer. Init either takes over the
 * caller's malloc block or copies it, so dispose can free the samples the same way in both cases.
 */
#include "framework/platform/audio/PCMAudio.h"

#include <algorithm>

PCMAudio *PCMAudio_create(uint32_t bytesPerSample, uint32_t channelCount, uint32_t sampleRate, size_t frameCount,
                          void *samples, bool copy) {
    return createObject(PCMAudio_init, bytesPerSample, channelCount, sampleRate, frameCount, samples, copy);
}

bool PCMAudio_init(PCMAudio *self, uint32_t bytesPerSample, uint32_t channelCount, uint32_t sampleRate,
                   size_t frameCount, void *samples, bool copy) {
    TorvoObject_init(self);
    self->dispose = PCMAudio_dispose;
    self->bytesPerSample = bytesPerSample;
    self->channelCount = channelCount;
    self->sampleRate = sampleRate;
    self->frameCount = frameCount;
    self->samples = samples;
    if (copy) {
        size_t size = frameCount * channelCount * bytesPerSample;
        // An empty sound has size 0, for which malloc may return null; asking for at least 1 byte
        // keeps that from looking like a lack of memory.
        self->samples = malloc(std::max<size_t>(size, 1));
        if (self->samples == nullptr) {
            return false;
        }
        std::copy_n(static_cast<const char *>(samples), size, static_cast<char *>(self->samples));
    }
    return true;
}

void PCMAudio_dispose(TorvoObject *object) {
    auto *self = static_cast<PCMAudio *>(object);
    free(self->samples);
    TorvoObject_dispose(self);
}
