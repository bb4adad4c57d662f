#include "framework/platform/audio/VorbisAudioStream.h"

#include "framework/core/utilities/FileIO.h"
#include "framework/platform/audio/VorbisAudioIO.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// As ov_read takes them.
constexpr int LOW_BYTE_FIRST = 0;
constexpr int BYTES_PER_SAMPLE = 2;
constexpr int SIGNED_SAMPLES = 1;

constexpr ov_callbacks MEMORY_CALLBACKS = {VorbisAudioIO_memreadFunc, VorbisAudioIO_memseekFunc, nullptr,
                                           VorbisAudioIO_memtellFunc};

void initClosed(VorbisAudioStream *self) {
    *self = {};
    PCMAudioStream_init(self);
    self->dispose = VorbisAudioStream_dispose;
    self->read = VorbisAudioStream_read;
    self->seek = VorbisAudioStream_seek;
}

// Opens the decoder on the first byte of `memory`. Gives vorbisfile's code.
int openDecoder(VorbisAudioStream *self) {
    self->memory.position = 0;
    self->currentSection = 0;
    int result = ov_open_callbacks(&self->memory, &self->vorbisFile, nullptr, 0, MEMORY_CALLBACKS);
    self->fileOpen = result == 0;
    return result;
}

void closeDecoder(VorbisAudioStream *self) {
    if (self->fileOpen) {
        ov_clear(&self->vorbisFile);
        self->fileOpen = false;
    }
}

bool readFormat(VorbisAudioStream *self) {
    const vorbis_info *info = ov_info(&self->vorbisFile, -1);
    if (info == nullptr) {
        fprintf(stderr, "Error: ov_info returned NULL\n");
        return false;
    }
    self->bytesPerSample = BYTES_PER_SAMPLE;
    self->channelCount = static_cast<uint32_t>(info->channels);
    self->sampleRate = static_cast<uint32_t>(info->rate);
    self->frameCount = static_cast<size_t>(ov_pcm_total(&self->vorbisFile, -1));
    return true;
}

// `result` is that of reading the data, or 0. `failure` is the message, with the code to fill in.
bool openStream(VorbisAudioStream *self, void *data, size_t length, bool takeOwnership, int result,
                const char *failure) {
    self->memory = memreadContextInit(data, length);
    self->freeData = takeOwnership;
    if (result == 0) {
        result = openDecoder(self);
    }
    if (result != 0) {
        fprintf(stderr, failure, result);
    }
    if (result != 0 || !readFormat(self)) {
        VorbisAudioStream_dispose(self);
        return false;
    }
    return true;
}

// libvorbis refuses damaged codebooks only once: asked again, it decodes with what is left of them and crashes.
// A cleared decoder is never asked again.
void closeIfBroken(VorbisAudioStream *self, long result) {
    if (result == OV_EBADLINK) {
        closeDecoder(self);
    }
}

// Decodes and drops what comes before `frame`, or all of the rest. Gives 0, or vorbisfile's code.
int skipTo(VorbisAudioStream *self, int64_t frame) {
    for (int64_t position; (position = ov_pcm_tell(&self->vorbisFile)) < frame;) {
        float **samples = nullptr;
        long count =
            ov_read_float(&self->vorbisFile, &samples, static_cast<int>(std::min<int64_t>(frame - position, INT_MAX)),
                          &self->currentSection);
        closeIfBroken(self, count);
        if (count <= 0) {
            return count < 0 ? static_cast<int>(count) : 0;
        }
    }
    return 0;
}

} // namespace

VorbisAudioStream *VorbisAudioStream_createWithFile(const char *path) {
    return createObject(VorbisAudioStream_initWithFile, path);
}

bool VorbisAudioStream_initWithFile(VorbisAudioStream *self, const char *path) {
    initClosed(self);
    size_t length = 0;
    void *data = readFileSimple(path, &length);
    // Reported as vorbisfile reports a file that it cannot open itself.
    return openStream(self, data, length, true, data != nullptr ? 0 : OV_FALSE, "Error: ov_fopen returned %d\n");
}

VorbisAudioStream *VorbisAudioStream_createWithData(void *data, size_t length, bool takeOwnership) {
    return createObject(VorbisAudioStream_initWithData, data, length, takeOwnership);
}

bool VorbisAudioStream_initWithData(VorbisAudioStream *self, void *data, size_t length, bool takeOwnership) {
    initClosed(self);
    return openStream(self, data, length, takeOwnership, 0, "Error: ov_open_callbacks returned %d\n");
}

void VorbisAudioStream_dispose(TorvoObject *object) {
    auto *self = static_cast<VorbisAudioStream *>(object);
    closeDecoder(self);
    if (self->freeData) {
        free(const_cast<void *>(self->memory.data));
    }
    PCMAudioStream_dispose(self);
}

size_t VorbisAudioStream_read(PCMAudioStream *stream, size_t bytes, void *buffer, bool loop) {
    auto *self = static_cast<VorbisAudioStream *>(stream);
    size_t total = 0;
    bool justRewound = false; // an end met straight after a rewind means that there is nothing to loop
    while (total < bytes) {
        long count = VorbisAudioStream_readPacket(self, bytes - total, static_cast<char *>(buffer) + total);
        if (count > 0) {
            total += static_cast<size_t>(count);
            justRewound = false;
        } else if (count == 0 && loop && !justRewound && VorbisAudioStream_seek(self, 0, SEEK_SET) == 0) {
            justRewound = true;
        } else {
            break;
        }
    }
    return total;
}

// vorbisfile's own seek can page in a page whose bytes it has since overwritten, and then decode from an empty body:
// on a forged file, heap corruption. So the stream seeks as it first opened: it opens the decoder afresh over the
// same bytes, which reaches only states that the first opening did, and decodes its way to the frame.
int VorbisAudioStream_seek(PCMAudioStream *stream, int32_t frame, int whence) {
    auto *self = static_cast<VorbisAudioStream *>(stream);
    if (!self->fileOpen) {
        return OV_EINVAL;
    }
    // In 64 bits, since a damaged file can claim any length.
    const int64_t end = ov_pcm_total(&self->vorbisFile, -1);
    int64_t origin = 0;
    if (whence == SEEK_CUR) {
        origin = ov_pcm_tell(&self->vorbisFile);
    } else if (whence == SEEK_END) {
        origin = end;
    }
    const int64_t target = origin + frame;
    if (target < 0 || target > end) {
        return OV_EINVAL;
    }
    closeDecoder(self);
    int result = openDecoder(self);
    if (result != 0) {
        fprintf(stderr, "Error: ov_open_callbacks returned %d\n", result);
        return result;
    }
    return skipTo(self, target);
}

long VorbisAudioStream_readPacket(VorbisAudioStream *self, size_t bytes, void *buffer) {
    long count = self->fileOpen ? ov_read(&self->vorbisFile, static_cast<char *>(buffer),
                                          static_cast<int>(std::min<size_t>(bytes, INT_MAX)), LOW_BYTE_FIRST,
                                          BYTES_PER_SAMPLE, SIGNED_SAMPLES, &self->currentSection)
                                : OV_EINVAL;
    if (count < 0) {
        fprintf(stderr, "Error: ov_read returned %ld\n", count);
    }
    closeIfBroken(self, count);
    return count;
}
