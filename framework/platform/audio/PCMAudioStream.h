#pragma once

#include "framework/core/object/TorvoObject.h"

#include <cstddef>
#include <cstdint>

// The abstract base of sounds that are decoded a piece at a time.
struct PCMAudioStream : TorvoObject {
    uint32_t bytesPerSample;
    uint32_t channelCount;
    uint32_t sampleRate; // frames per second
    size_t frameCount;   // of the whole stream

    // Decodes up to `bytes` bytes of interleaved samples and gives the number written. With `loop` the first frame
    // follows the last, so only an error or an empty stream cuts the read short.
    size_t (*read)(PCMAudioStream *self, size_t bytes, void *buffer, bool loop);

    // `whence` is SEEK_SET, SEEK_CUR or SEEK_END. Gives 0 on success.
    int (*seek)(PCMAudioStream *self, int32_t frame, int whence);
};

bool PCMAudioStream_init(PCMAudioStream *self);
void PCMAudioStream_dispose(TorvoObject *object);
