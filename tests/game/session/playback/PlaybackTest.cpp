// What really leaves PortAudio, as recorded by scripts/support/with-sound.

#include "tests/game/session/SessionFixture.h"
#include "tests/game/session/TestAudio.h"

#include <thread>

namespace {

constexpr size_t FRAME_BYTES = 2 * sizeof(int16_t);
constexpr size_t SECOND = AUDIO_SAMPLE_RATE;
constexpr size_t PASSAGE = SECOND / 10;

// A busy machine, or Wine, puts stretches of silence into what is played, so silent frames never count.
std::string withoutSilence(std::string_view bytes) {
    std::string audible;
    for (; bytes.size() >= FRAME_BYTES; bytes.remove_prefix(FRAME_BYTES)) {
        const std::string_view frame = bytes.substr(0, FRAME_BYTES);
        if (frame.find_first_not_of('\0') != std::string_view::npos) {
            audible += frame;
        }
    }
    return audible;
}

std::string passageOf(const char *path, size_t firstFrame) {
    const Samples samples = decode(path, firstFrame + PASSAGE);
    return withoutSilence({reinterpret_cast<const char *>(&samples[firstFrame * 2]), PASSAGE * FRAME_BYTES});
}

class PlaybackTest : public SessionFixture {
protected:
    void SetUp() override { ASSERT_NE(recording, nullptr) << "Run this through scripts/support/with-sound"; }
    ~PlaybackTest() override { AudioManager_globalShutdown(); }

    // Refills the music, as the game's frames do, until the passage has been played bit for bit. A dropout may spoil
    // it, so `start` gets a few tries.
    template <typename Start>
    bool plays(const std::string &passage, Start start) const {
        EXPECT_GT(passage.size(), PASSAGE);
        const size_t before = contentsOf(recording).size() / FRAME_BYTES * FRAME_BYTES;
        for (int attempt = 0; attempt < 5; attempt++) {
            start();
            for (int poll = 0; poll < 100; poll++) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                AudioManager_singleThreadStreamMusic();
                if (withoutSilence(contentsOf(recording).substr(before)).find(passage) != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    }

    void exitInFullSound() const {
        std::filesystem::current_path(repository / "Resources");
        AudioManager_globalInit(session);
        const bool heard = plays(passageOf(MUSIC_FILE, 0), [] { AudioManager_startMusic(MUSIC_FILE); });
        for (size_t voice = 0; voice < VOICE_COUNT; voice++) {
            AudioManager_play("die");
        }
        // No destructor of the fixture will run.
        std::filesystem::remove(user.path());
        std::filesystem::remove(otherResources.path());
        exit(heard ? 0 : 1);
    }

    const char *recording = getenv("SOUND_RECORDING");
};

} // namespace

TEST_F(PlaybackTest, TheOutputHoldsTheEffectAndTheMusic) {
    AudioManager_globalInit(session);
    EXPECT_TRUE(plays(passageOf(MUSIC_FILE, 3 * SECOND - PASSAGE / 2), // across the first refill
                      [] { AudioManager_startMusic(MUSIC_FILE); }));
    AudioManager_stopMusic();
    AudioManager_setSpeakerOutput(false);
    AudioManager_setSpeakerOutput(true);
    EXPECT_TRUE(plays(passageOf("gem.ogg", 0), [] { AudioManager_play("gem"); }));
}

TEST_F(PlaybackTest, TheProcessMayExitWhileSoundPlays) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::current_path(repository); // the new process starts from here
    EXPECT_EXIT(exitInFullSound(), testing::ExitedWithCode(0), "");
}
