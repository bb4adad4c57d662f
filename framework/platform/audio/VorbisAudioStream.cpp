#include "framework/platform/audio/VorbisAudioStream.h"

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

bool finishOpening(VorbisAudioStream *self, bool opened) {
    self->fileOpen = opened;
    if (!opened || !readFormat(self)) {
        VorbisAudioStream_dispose(self);
        return false;
    }
    return true;
}

// libvorbis refuses damaged codebooks only once: asked again, it decodes with what is left of them and crashes.
// A cleared decoder refuses everything.
void closeIfBroken(VorbisAudioStream *self, long result) {
    if (result == OV_EBADLINK) {
        ov_clear(&self->vorbisFile);
        self->fileOpen = false;
    }
}

} // namespace

VorbisAudioStream *VorbisAudioStream_createWithFile(const char *path) {
    return createObject(VorbisAudioStream_initWithFile, path);
}

bool VorbisAudioStream_initWithFile(VorbisAudioStream *self, const char *path) {
    initClosed(self);
    int result = ov_fopen(path, &self->vorbisFile);
    if (result != 0) {
        fprintf(stderr, "Error: ov_fopen returned %d\n", result);
    }
    return finishOpening(self, result == 0);
}

VorbisAudioStream *VorbisAudioStream_createWithData(void *data, size_t length, bool takeOwnership) {
    return createObject(VorbisAudioStream_initWithData, data, length, takeOwnership);
}

bool VorbisAudioStream_initWithData(VorbisAudioStream *self, void *data, size_t length, bool takeOwnership) {
    initClosed(self);
    self->memory = memreadContextInit(data, length);
    self->freeData = takeOwnership;
    int result = ov_open_callbacks(&self->memory, &self->vorbisFile, nullptr, 0, MEMORY_CALLBACKS);
    if (result != 0) {
        fprintf(stderr, "Error: ov_open_callbacks returned %d\n", result);
    }
    return finishOpening(self, result == 0);
}

void VorbisAudioStream_dispose(TorvoObject *object) {
    auto *self = static_cast<VorbisAudioStream *>(object);
    if (self->fileOpen) {
        ov_clear(&self->vorbisFile);
    }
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
        } else if (count == 0 && loop && !justRewound) {
            VorbisAudioStream_seek(self, 0, SEEK_SET);
            justRewound = true;
        } else {
            break;
        }
    }
    return total;
}

int VorbisAudioStream_seek(PCMAudioStream *stream, int32_t frame, int whence) {
    auto *self = static_cast<VorbisAudioStream *>(stream);
    uint64_t origin = 0;
    if (whence == SEEK_CUR) {
        origin = ov_pcm_tell(&self->vorbisFile);
    } else if (whence == SEEK_END) {
        origin = self->frameCount;
    }
    // Unsigned, since a damaged file can claim any length. vorbisfile refuses a target outside the stream.
    int result = ov_pcm_seek(&self->vorbisFile, static_cast<ogg_int64_t>(origin + frame));
    closeIfBroken(self, result);
    return result;
}

long VorbisAudioStream_readPacket(VorbisAudioStream *self, size_t bytes, void *buffer) {
    long count =
        ov_read(&self->vorbisFile, static_cast<char *>(buffer), static_cast<int>(std::min<size_t>(bytes, INT_MAX)),
                LOW_BYTE_FIRST, BYTES_PER_SAMPLE, SIGNED_SAMPLES, &self->currentSection);
    if (count < 0) {
        fprintf(stderr, "Error: ov_read returned %ld\n", count);
    }
    closeIfBroken(self, count);
    return count;
}
