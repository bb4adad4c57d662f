/*
 * Checks the mixer sample by sample, with short made-up sounds as voices and a counting stream as
 * music. Tests start voices or music, pull frames with mix or hear, and call the streaming
 * function where the game loop would, so that they decide when a refill comes. The mixer's state
 * is global, which is why the fixture resets it before each test. The music is read ahead in
 * pieces of a second, three of them at the start.
 */
#include "tests/game/session/TestAudio.h"
#include "tests/support/Output.h"

namespace {

constexpr uint32_t SECOND = AUDIO_SAMPLE_RATE;

class AudioMixerTest : public testing::Test {
protected:
    AudioMixerTest() { AudioMixer_reset(); }

    static Owned<PCMAudio> makeSound(Samples mono) {
        return owned(PCMAudio_create(sizeof(int16_t), 1, AUDIO_SAMPLE_RATE, mono.size(), mono.data(), true));
    }

    // Mixes that many frames, and gives the number that carried the music on. The rest must be silent.
    size_t hear(uint32_t frameCount) {
        size_t count = 0;
        for (int16_t sample : mix(frameCount)) {
            if (sample == CountingMusic::after(lastHeard)) {
                lastHeard = sample;
                count++;
            } else if (sample != 0) {
                ADD_FAILURE() << sample << " follows " << lastHeard;
                break;
            }
        }
        return count / 2;
    }

    CountingMusic music;
    int16_t lastHeard = 0;
};

} // namespace

TEST_F(AudioMixerTest, VoicesAddUpOnBothSidesAndSaturate) {
    const auto sound = makeSound({5, 30000, 30000, -30000, -30000});
    AudioMixer_startVoice(sound.get());
    EXPECT_EQ(mix(1), (Samples{5, 5}));
    AudioMixer_startVoice(sound.get());
    // The first voice is one frame ahead: 30000 + 5, then 60000 cut to 32767, then -30000 + 30000,
    // then -60000 cut to -32768. The second voice's last sample follows alone.
    EXPECT_EQ(mix(6), (Samples{30005, 30005, 32767, 32767, 0, 0, -32768, -32768, -30000, -30000, 0, 0}));

    const auto loud = makeSound({100, 32764});
    AudioMixer_startVoice(loud.get());
    AudioMixer_startMusic(&music);
    // In the second frame the music adds 3 and 4 to 32764: the left side just fits, the right one
    // is cut.
    EXPECT_EQ(mix(3), (Samples{101, 102, 32767, 32767, 5, 6}));
}

TEST_F(AudioMixerTest, TheNinetySeventhVoiceIsDroppedUntilOneEnds) {
    const auto brief = makeSound({1}), lasting = makeSound({1, 1, 1}), extra = makeSound({1000, 1000});
    AudioMixer_startVoice(brief.get());
    for (int voice = 1; voice < 96; voice++) {
        AudioMixer_startVoice(lasting.get());
    }
    AudioMixer_startVoice(extra.get());
    EXPECT_EQ(mix(1), (Samples{96, 96}));
    AudioMixer_startVoice(extra.get());
    // The brief voice has ended and left its place, so 95 lasting voices and the new one make
    // 1095. Had the dropped voice been queued, it would be heard here too.
    EXPECT_EQ(mix(3), (Samples{1095, 1095, 1095, 1095, 0, 0}));
}

TEST_F(AudioMixerTest, MusicRunsOnWithoutAGapWhileItIsRefilled) {
    AudioMixer_startMusic(&music);
    for (int buffer = 0; buffer < 400; buffer++) {
        // 400 buffers of 768 frames are about seven seconds, far more than is read ahead, so the
        // refills must keep up.
        ASSERT_EQ(hear(768), 768u) << buffer;
        AudioManager_singleThreadStreamMusic();
    }
}

TEST_F(AudioMixerTest, MusicWaitsForALateRefillAndLosesNothing) {
    AudioMixer_startMusic(&music);
    // Four seconds are asked for but three are stored; the rest is silence.
    EXPECT_EQ(hear(4 * SECOND), 3 * SECOND);
    AudioManager_singleThreadStreamMusic();
    // One call refills one second, however much is missing.
    EXPECT_EQ(hear(2 * SECOND), SECOND);
    for (int frame = 0; frame < 5; frame++) {
        AudioManager_singleThreadStreamMusic();
    }
    // Five calls still store no more than three seconds.
    EXPECT_EQ(hear(4 * SECOND), 3 * SECOND);
}

TEST_F(AudioMixerTest, APauseHoldsThePositionAndOutlastsAStartButNotAStop) {
    // Nothing plays yet; the pause is remembered and holds back the start that follows.
    AudioManager_pauseMusic();
    AudioMixer_startMusic(&music);
    for (int pause = 0; pause < 2; pause++) {
        EXPECT_TRUE(AudioManager_isMusicPlaying());
        EXPECT_EQ(hear(100), 0u);
        AudioManager_resumeMusic();
        EXPECT_EQ(hear(100), 100u);
        AudioManager_pauseMusic();
    }
    AudioManager_stopMusic();
    EXPECT_FALSE(AudioManager_isMusicPlaying());
    EXPECT_EQ(hear(100), 0u);

    // The stream has been read further than was heard, so both counters go back to the beginning
    // before the new start.
    music.last = lastHeard = 0;
    AudioMixer_startMusic(&music);
    EXPECT_EQ(hear(100), 100u);
}

TEST_F(AudioMixerTest, AShortReadStopsTheMusic) {
    // A start makes three reads. With two left the third one fails; with three left the start
    // succeeds and the next refill fails.
    for (int reads : {2, 3}) { // at the start, and at the first refill
        music.readsLeft = reads;
        const std::string errors = errorsOf([&] {
            AudioMixer_startMusic(&music);
            // One frame more than a second uses up a whole piece, so that the next call has
            // something to refill.
            mix(SECOND + 1);
            AudioManager_singleThreadStreamMusic();
        });
        EXPECT_EQ(errors, "Error: Couldn't read 176400 bytes from music stream (got 12); stopping music\n");
        EXPECT_FALSE(AudioManager_isMusicPlaying());
        EXPECT_EQ(mix(10), Samples(20));
    }
}
