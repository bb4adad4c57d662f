#pragma once

#include "framework/platform/audio/VorbisAudioStream.h"
#include "game/session/AudioManager.h"
#include "game/session/AudioMixer.h"
#include "tests/support/Owned.h"

#include <vector>

// Interleaved stereo.
using Samples = std::vector<int16_t>;

inline Samples mix(uint32_t frameCount) {
    Samples samples(frameCount * 2, -1);
    AudioManager_mixSamples(samples.data(), frameCount);
    return samples;
}

// The first frames of a file, in a loop. Mono goes to both sides.
inline Samples decode(const char *path, size_t frameCount) {
    const auto stream = owned(VorbisAudioStream_createWithFile(path));
    Samples decoded(frameCount * stream->channelCount);
    stream->read(stream.get(), decoded.size() * sizeof(int16_t), decoded.data(), true);
    Samples samples;
    for (int16_t sample : decoded) {
        samples.insert(samples.end(), 2 / stream->channelCount, sample);
    }
    return samples;
}

// Music whose samples count up from 1, so that any sample tells which must follow it. It gives out after `readsLeft`.
struct CountingMusic : PCMAudioStream {
    static int16_t after(int16_t sample) { return static_cast<int16_t>(sample % 30011 + 1); }

    CountingMusic() : PCMAudioStream() {
        read = [](PCMAudioStream *stream, size_t bytes, void *buffer, bool) -> size_t {
            auto *self = static_cast<CountingMusic *>(stream);
            for (size_t index = 0; index < bytes / sizeof(int16_t); index++) {
                static_cast<int16_t *>(buffer)[index] = self->last = after(self->last);
            }
            return self->readsLeft-- > 0 ? bytes : 12;
        };
    }

    int16_t last = 0;
    int readsLeft = INT32_MAX;
};
