// What the game's music costs to start again: the stream's rewind opens its decoder afresh, and a seek elsewhere also
// decodes everything before its frame.

#include "framework/platform/audio/VorbisAudioStream.h"
#include "tests/support/Owned.h"

#include <benchmark/benchmark.h>

namespace {

constexpr char MUSIC[] = "Resources/music.ogg";
constexpr size_t FRAME_SIZE = 4; // stereo, 16-bit

void seekAndRead(benchmark::State &state, int32_t frame) {
    auto music = owned(VorbisAudioStream_createWithFile(MUSIC));
    if (music == nullptr) {
        state.SkipWithError("The music could not be opened");
        return;
    }
    char buffer[1024 * FRAME_SIZE]; // about as much as the mixer takes at a time
    for (auto _ : state) {
        if (music->seek(music.get(), frame, SEEK_SET) != 0 ||
            music->read(music.get(), sizeof(buffer), buffer, true) != sizeof(buffer)) {
            state.SkipWithError("The music could not be read");
            return;
        }
    }
}

void Rewind(benchmark::State &state) {
    seekAndRead(state, 0);
}

void SeekToTheMiddle(benchmark::State &state) {
    auto music = owned(VorbisAudioStream_createWithFile(MUSIC));
    seekAndRead(state, music != nullptr ? static_cast<int32_t>(music->frameCount / 2) : 0);
}

} // namespace

BENCHMARK(Rewind)->Unit(benchmark::kMillisecond);
BENCHMARK(SeekToTheMiddle)->Unit(benchmark::kMillisecond);
