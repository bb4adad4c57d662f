// Built with ThreadSanitizer, which fails the program when it sees a race.

#include "tests/game/session/TestAudio.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <thread>

// The audio thread keeps mixing while this thread starts, stops, pauses and refills. As each
// sample of CountingMusic fixes the next, a block that is lost, repeated or torn shows up as a
// jump.
TEST(MixerThreadsTest, TheMainThreadMayDoAnythingWhileTheMixerRuns) {
    std::atomic<int> buffersWithMusic = 0;
    std::atomic<int> jumps = 0; // to anywhere but the music's beginning
    std::jthread audioThread([&](const std::stop_token &stop) {
        int16_t last = 0;
        while (!stop.stop_requested()) {
            const Samples samples = mix(8000);
            buffersWithMusic += samples[0] != 0;
            for (int16_t sample : samples) {
                // Silence is skipped without touching `last`, so after 5, 0, 0 the next sound must
                // be 6, or 1 if the music began again.
                if (sample != 0) {
                    jumps += sample != CountingMusic::after(last) && sample != 1;
                    last = sample;
                }
            }
        }
    });

    static int16_t silence[20000];
    // A silent effect keeps voices busy without altering the samples that are being checked.
    static const PCMAudio sound = {{}, sizeof(int16_t), 1, AUDIO_SAMPLE_RATE, std::size(silence), silence};
    CountingMusic music;
    std::mt19937 random(1);
    for (int round = 0; round < 30; round++) {
        if (round % 2 == 0) {
            AudioManager_stopMusic();
        }
        music.last = 0;
        AudioMixer_startMusic(&music);
        AudioManager_pauseMusic();
        AudioManager_resumeMusic();
        // Waits for 1 to 40 more buffers with music: at 7 buffers, a draw of 12 sets the goal to
        // 20. Refilling goes on meanwhile, as the music would otherwise run dry.
        for (const int goal = buffersWithMusic + 1 + static_cast<int>(random() % 40); buffersWithMusic < goal;) {
            if (random() % 20 == 0) {
                AudioMixer_startVoice(&sound);
            }
            AudioManager_singleThreadStreamMusic();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    EXPECT_EQ(jumps, 0);
}
