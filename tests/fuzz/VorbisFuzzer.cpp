#include "framework/platform/audio/VorbisAudioIO.h"
#include "framework/platform/audio/VorbisAudioStream.h"
#include "tests/support/Owned.h"

#include <cstring>
#include <numeric>
#include <vector>

namespace {

constexpr size_t PAGE_HEADER_SIZE = 27; // its last byte counts the segment lengths that follow

// Lets a mutated page get past libogg's first check.
void mendChecksums(std::vector<uint8_t> &file) {
    uint8_t *end = file.data() + file.size();
    for (uint8_t *start = file.data(); static_cast<size_t>(end - start) >= PAGE_HEADER_SIZE;) {
        long headerLength = PAGE_HEADER_SIZE + start[PAGE_HEADER_SIZE - 1];
        if (headerLength > end - start) {
            return;
        }
        uint8_t *body = start + headerLength;
        ogg_page page = {start, headerLength, body, std::accumulate(start + PAGE_HEADER_SIZE, body, 0L)};
        if (page.body_len > end - body) {
            return;
        }
        ogg_page_checksum_set(&page);
        start = body + page.body_len;
    }
}

} // namespace

// vorbisfile loses its list of serial numbers, and the headers that it read for them, when a later link of a chained
// file has bad headers. Where the unwinder stops inside libvorbis, only that library's name tells those leaks. A
// decoder that we forgot to clear would still show, through libogg's buffers.
extern "C" const char *__lsan_default_suppressions();
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libvorbisfile.so\nleak:libvorbis.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    mendChecksums(file);

    if (auto sound = owned(VorbisAudioIO_loadOggVorbisData(file.data(), size))) {
        // Every frame that the sound claims must be there to copy.
        disposeObject(PCMAudio_create(sound->bytesPerSample, sound->channelCount, sound->sampleRate, sound->frameCount,
                                      sound->samples, true));
    }
    if (auto stream = owned(VorbisAudioStream_createWithData(file.data(), size, false))) {
        // A rewind opens the decoder afresh, so it must give what the first opening gave.
        char first[8192], again[8192];
        size_t length = stream->read(stream.get(), sizeof(first), first, true);
        if (stream->seek(stream.get(), 0, SEEK_SET) == 0 &&
            (stream->read(stream.get(), sizeof(again), again, true) != length || memcmp(first, again, length) != 0)) {
            abort();
        }
        stream->seek(stream.get(), static_cast<int32_t>(stream->frameCount / 2), SEEK_SET);
        stream->read(stream.get(), sizeof(again), again, false);
    }
    return 0;
}
