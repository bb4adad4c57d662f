/*
 * Decodes a whole Ogg Vorbis image in memory into one PCMAudio, and serves vorbisfile its reads,
 * seeks and position queries over such memory. Loading opens a temporary stream on the data,
 * appends packet after packet to a growing buffer, and copies the result into the sound. A
 * decoding error drops what was decoded before it.
 */
#include "framework/platform/audio/VorbisAudioIO.h"

#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/MemoryIO.h"
#include "framework/platform/audio/VorbisAudioStream.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t CHUNK_SIZE = 0x4000;

bool decodeAll(VorbisAudioStream *stream, memwriteContext *output) {
    char chunk[CHUNK_SIZE];
    for (;;) {
        long count = VorbisAudioStream_readPacket(stream, sizeof(chunk), chunk);
        if (count <= 0) {
            return count == 0;
        }
        if (!memwrite(output, static_cast<size_t>(count), chunk)) {
            return false;
        }
    }
}

} // namespace

PCMAudio *VorbisAudioIO_loadOggVorbisData(const void *data, size_t length) {
    VorbisAudioStream stream;
    // Passing false leaves the data with the caller, so the stream does not free it despite the
    // const_cast.
    if (!VorbisAudioStream_initWithData(&stream, const_cast<void *>(data), length, false)) {
        return nullptr;
    }
    memwriteContext output = memwriteContextInit(nullptr, 0, 0, true);
    PCMAudio *sound = nullptr;
    if (decodeAll(&stream, &output)) {
        // The length that the file announces may be more than it holds.
        size_t frameCount = output.length / stream.bytesPerSample / stream.channelCount;
        sound = PCMAudio_create(stream.bytesPerSample, stream.channelCount, stream.sampleRate, frameCount, output.data,
                                true);
    }
    // The sound has its own copy by now, so the buffer goes on success and failure alike.
    free(output.data);
    VorbisAudioStream_dispose(&stream);
    return sound;
}

PCMAudio *VorbisAudioIO_loadOggVorbisFile(const char *path) {
    size_t length = 0;
    void *data = readFileSimple(path, &length);
    PCMAudio *sound = VorbisAudioIO_loadOggVorbisData(data, length);
    free(data);
    return sound;
}

bool VorbisAudioIO_writeOggVorbisFile() {
    return false;
}

void *VorbisAudioIO_writeOggVorbisData() {
    return nullptr;
}

// Gives bytes, not items as fread does. With 10 bytes left, a request for 1 * 8500 copies 10; at
// the end it gives 0.
size_t VorbisAudioIO_memreadFunc(void *destination, size_t size, size_t count, void *datasource) {
    auto *memory = static_cast<memreadContext *>(datasource);
    size_t byteCount = std::min(size * count, memory->length - memory->position);
    memread(memory, byteCount, destination);
    return byteCount;
}

// The position moves only on success, and may land exactly on the length. In 100 bytes, -10 from
// SEEK_END gives 90, while +1 gives 101 and fails.
int VorbisAudioIO_memseekFunc(void *datasource, int64_t offset, int whence) {
    auto *memory = static_cast<memreadContext *>(datasource);
    uint64_t origin = 0;
    if (whence == SEEK_CUR) {
        origin = memory->position;
    } else if (whence == SEEK_END) {
        origin = memory->length;
    } else if (whence != SEEK_SET) {
        return -1;
    }
    uint64_t target = origin + offset; // one before the start wraps round to beyond the end
    if (target > memory->length) {
        return -1;
    }
    memory->position = static_cast<size_t>(target);
    return 0;
}

long VorbisAudioIO_memtellFunc(void *datasource) {
    return static_cast<long>(static_cast<memreadContext *>(datasource)->position);
}
