#include "game/session/AudioMixer.h"

#include "game/session/AudioManager.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <span>
#include <thread>

namespace {

constexpr uint32_t CHUNK_COUNT = 3;
constexpr uint32_t CHUNK_FRAMES = AUDIO_SAMPLE_RATE; // one second
constexpr uint32_t RING_FRAMES = CHUNK_COUNT * CHUNK_FRAMES;
constexpr int CHUNK_BYTES = CHUNK_FRAMES * AUDIO_CHANNEL_COUNT * sizeof(int16_t);

// Nothing here has a destructor, so the audio thread may run on while the process exits.
static_assert(std::atomic<bool>::is_always_lock_free && std::is_trivially_destructible_v<std::atomic<bool>>);

// The flag hands the voice over: the main thread's while it is clear, the mixer's while it is set.
struct Voice {
    std::atomic<bool> playing;
    const PCMAudio *sound;
    uint32_t position; // frames played
};

Voice playingSounds[VOICE_COUNT];

// Each chunk of the ring changes hands in the same way, by its flag.
int16_t musicSamples[RING_FRAMES * AUDIO_CHANNEL_COUNT];
std::atomic<bool> chunkFilled[CHUNK_COUNT];

std::atomic<bool> musicPlaying;
std::atomic<bool> musicPaused;
std::atomic<bool> mixingMusic; // the mixer is at work on the ring
std::atomic<uint32_t> musicFrameIndex;

// The main thread's alone.
PCMAudioStream *musicSource;
uint32_t nextMusicChunkIndex;

bool isMusicAudible() {
    return musicPlaying && !musicPaused;
}

void addSaturated(int16_t &sum, int16_t sample) {
    sum = static_cast<int16_t>(std::clamp(sum + sample, INT16_MIN, INT16_MAX));
}

void mixVoice(Voice &voice, std::span<int16_t> output) {
    const auto *samples = static_cast<const int16_t *>(voice.sound->samples);
    const size_t frameCount = std::min(output.size() / AUDIO_CHANNEL_COUNT, voice.sound->frameCount - voice.position);
    for (size_t index = 0; index < frameCount * AUDIO_CHANNEL_COUNT; index++) {
        addSaturated(output[index], samples[voice.position + index / AUDIO_CHANNEL_COUNT]);
    }
    voice.position += static_cast<uint32_t>(frameCount);
    if (voice.position == voice.sound->frameCount) {
        voice.playing = false;
    }
}

// Where the refills have fallen behind, the music waits for them: nothing is repeated and nothing left out.
void mixMusic(std::span<int16_t> output) {
    uint32_t frame = musicFrameIndex;
    while (!output.empty() && chunkFilled[frame / CHUNK_FRAMES]) {
        const uint32_t chunk = frame / CHUNK_FRAMES;
        const uint32_t chunkEnd = (chunk + 1) * CHUNK_FRAMES;
        const size_t sampleCount = std::min<size_t>(output.size(), (chunkEnd - frame) * AUDIO_CHANNEL_COUNT);
        for (size_t index = 0; index < sampleCount; index++) {
            addSaturated(output[index], musicSamples[frame * AUDIO_CHANNEL_COUNT + index]);
        }
        output = output.subspan(sampleCount);
        frame += static_cast<uint32_t>(sampleCount / AUDIO_CHANNEL_COUNT);
        if (frame == chunkEnd) {
            chunkFilled[chunk] = false;
            frame %= RING_FRAMES;
        }
    }
    musicFrameIndex = frame;
}

// The mixer raises `mixingMusic` before it looks at `musicPlaying`, and this goes the other way round, so one of the
// two always sees the other. The wait is for one buffer's arithmetic at most, and the mixer itself never waits.
void takeRingFromMixer() {
    musicPlaying = false;
    while (mixingMusic) {
        std::this_thread::yield();
    }
}

// Stops the music when the stream gives out.
bool fillNextChunk() {
    int16_t *chunk = musicSamples + nextMusicChunkIndex * CHUNK_FRAMES * AUDIO_CHANNEL_COUNT;
    const size_t bytesRead = musicSource->read(musicSource, CHUNK_BYTES, chunk, true);
    if (bytesRead < CHUNK_BYTES) {
        fprintf(stderr, "Error: Couldn't read %d bytes from music stream (got %zu); stopping music\n", CHUNK_BYTES,
                bytesRead);
        AudioManager_stopMusic();
        return false;
    }
    chunkFilled[nextMusicChunkIndex] = true;
    nextMusicChunkIndex = (nextMusicChunkIndex + 1) % CHUNK_COUNT;
    return true;
}

} // namespace

void AudioMixer_startVoice(const PCMAudio *sound) {
    for (Voice &voice : playingSounds) {
        if (!voice.playing) {
            voice.position = 0;
            voice.sound = sound;
            voice.playing = true;
            return;
        }
    }
}

void AudioMixer_startMusic(PCMAudioStream *music) {
    takeRingFromMixer();
    musicSource = music;
    nextMusicChunkIndex = 0;
    for (uint32_t chunk = 0; chunk < CHUNK_COUNT; chunk++) {
        if (!fillNextChunk()) {
            return;
        }
    }
    musicFrameIndex = 0;
    musicPlaying = true;
}

void AudioMixer_reset() {
    AudioManager_stopMusic();
    for (Voice &voice : playingSounds) {
        voice.playing = false;
    }
}

void AudioManager_stopMusic() {
    musicPlaying = false;
    musicPaused = false;
}

bool AudioManager_isMusicPlaying() {
    return musicPlaying;
}

void AudioManager_pauseMusic() {
    musicPaused = true;
}

void AudioManager_resumeMusic() {
    musicPaused = false;
}

void AudioManager_singleThreadStreamMusic() {
    if (isMusicAudible() && !chunkFilled[nextMusicChunkIndex]) {
        fillNextChunk();
    }
}

void AudioManager_mixSamples(int16_t *buffer, uint32_t frameCount) {
    const std::span output(buffer, frameCount * AUDIO_CHANNEL_COUNT);
    std::ranges::fill(output, 0);
    for (Voice &voice : playingSounds) {
        if (voice.playing) {
            mixVoice(voice, output);
        }
    }
    mixingMusic = true;
    if (isMusicAudible()) {
        mixMusic(output);
    }
    mixingMusic = false;
}
