// These run without an audio device, and call the mixer themselves.

#include "tests/game/session/SessionFixture.h"
#include "tests/game/session/TestAudio.h"

#include <algorithm>
#include <array>
#include <portaudio.h>

namespace {

// Long enough to tell sounds apart; a frame is two samples, left and right.
constexpr uint32_t FRAMES = 2000;

class AudioManagerTest : public SessionFixture {
protected:
    // Gives the "Error: " lines about the sound list, without the system's own chatter.
    std::string startAudio() const {
        // Initializing and shutting down at once is enough for these tests: what was loaded stays
        // usable, so they can start sounds and music afterwards and mix them by hand.
        std::istringstream lines(errorsOf([&] { AudioManager_globalInit(session); }));
        AudioManager_globalShutdown();
        std::string errors;
        for (std::string line; std::getline(lines, line);) {
            errors += line.starts_with("Error: ") && line.find("sounds.json") != std::string::npos ? line + '\n' : "";
        }
        return errors;
    }

    std::string fixture(const char *name) const {
        return (repository / "tests/framework/platform/audio/fixtures" / name).string();
    }

    const Samples silence = Samples(FRAMES * 2);
};

} // namespace

TEST_F(AudioManagerTest, WithoutADeviceEverythingGoesOnInSilence) {
    const std::string errors = errorsOf([&] { AudioManager_globalInit(session); });
    // Only the ending is compared, because the audio library may print lines of its own before it.
    EXPECT_TRUE(errors.ends_with("Pa_OpenDefaultStream returned " + std::to_string(paInvalidDevice) + '\n')) << errors;
    const auto useEverything = [] {
        AudioManager_setSpeakerOutput(true);
        AudioManager_startMusic(MUSIC_FILE);
        for (int frame = 0; frame < 200; frame++) {
            AudioManager_play("gem");
            AudioManager_singleThreadStreamMusic();
        }
        AudioManager_setSpeakerOutput(false);
        AudioManager_globalShutdown();
    };
    EXPECT_EQ(errorsOf(useEverything), "");
    // The music counts as playing even though the shutdown came after the start: only a stop or a
    // failure ends it, not the lack of a device.
    EXPECT_TRUE(AudioManager_isMusicPlaying());
}

TEST_F(AudioManagerTest, EffectsAndMusicEachFollowTheirOwnPreference) {
    EXPECT_EQ(startAudio(), "");
    for (bool effects : {true, false}) {
        // Drops what the previous pass left playing, which would otherwise be mixed into this one.
        // With one preference on and the other off, the mix must equal a single source exactly.
        AudioMixer_reset();
        setSwitch(PREFERENCE_PLAY_SOUND, effects);
        setSwitch(PREFERENCE_PLAY_MUSIC, !effects);
        AudioManager_play("gem");
        AudioManager_startMusic(MUSIC_FILE);
        EXPECT_EQ(mix(FRAMES), decode(effects ? "gem.ogg" : MUSIC_FILE, FRAMES));
    }
}

TEST_F(AudioManagerTest, MusicLoopsAndASecondStartRewindsItWhateverThePath) {
    startAudio();
    const std::string music = fixture("stereo.ogg"); // two and a half seconds
    AudioManager_startMusic(music.c_str());
    // 130000 frames are almost three seconds, so the comparison runs across the point where the
    // file starts over.
    EXPECT_EQ(mix(130000), decode(music.c_str(), 130000));
    // This file doesn't exist, yet nothing fails: while music is loaded, a start ignores its path
    // and goes back to the beginning of the current stream.
    AudioManager_startMusic("another.ogg");
    EXPECT_EQ(mix(FRAMES), decode(music.c_str(), FRAMES));
}

TEST_F(AudioManagerTest, MusicThatIsMissingOrInAnotherFormatIsRefused) {
    startAudio();
    const std::string otherRate = (repository / "tests/game/session/fixtures/stereo_48000.ogg").string();
    for (const std::string &path : {std::string("missing.ogg"), std::string("gem.ogg"), otherRate}) {
        const std::string errors = errorsOf([&] { AudioManager_startMusic(path.c_str()); });
        EXPECT_TRUE(errors.ends_with("Error: Couldn't load " + path + " as ogg vorbis audio stream\n")) << errors;
        EXPECT_FALSE(AudioManager_isMusicPlaying());
    }
    // A refused file must not count as the loaded music, or this start would merely rewind it.
    AudioManager_startMusic(MUSIC_FILE);
    EXPECT_TRUE(AudioManager_isMusicPlaying());
}

TEST_F(AudioManagerTest, ABadEntryOfTheSoundListCostsOnlyItself) {
    useOtherResources({"gem.ogg"});
    // One entry of the wrong type, one whose file is missing and one that works. The messages name
    // the first two by their position, counted from 0.
    putFile("sounds.json", R"({"number": 1, "lost": "lost.ogg", "gem": "gem.ogg"})");
    EXPECT_EQ(startAudio(), "Error: sounds.json malformed (expected subitem 0 to be JSON_TYPE_STRING, but got 3)\n"
                            "Error: Couldn't load \"lost.ogg\" (sounds.json subitem 1)\n");
    // "number" and "lost" are in the list, so they stay silent without a warning. Only "other"
    // gets one, and the mix below then holds "gem" alone.
    const auto playAll = [] { std::ranges::for_each(std::array{"number", "lost", "other", "gem"}, AudioManager_play); };
    EXPECT_EQ(errorsOf(playAll), "Warning: Request to play sound \"other\", which wasn't specified in sounds.json\n");
    EXPECT_EQ(mix(FRAMES), decode("gem.ogg", FRAMES));
}

TEST_F(AudioManagerTest, WithoutAUsableSoundListNoEffectPlays) {
    useOtherResources({"gem.ogg"});
    std::string errors = startAudio();
    EXPECT_TRUE(errors.starts_with("Error: Couldn't parse sounds.json: ") && errors.ends_with(" (0)\n")) << errors;
    // Without a parsed list there is nothing to look the name up in, so a request isn't even
    // warned about.
    EXPECT_EQ(errorsOf([] { AudioManager_play("gem"); }), "");

    putFile("sounds.json", R"({"gem" "gem.ogg"})");
    errors = startAudio();
    // The number is the offset of the failure: the second string begins at 7, where a colon was
    // due.
    EXPECT_TRUE(errors.ends_with(" (7)\n")) << errors;

    putFile("sounds.json", R"(["gem.ogg"])");
    EXPECT_EQ(startAudio(), "Error: sounds.json malformed (expected JSON_TYPE_OBJECT, but got 1)\n");
    // This list did parse, though it isn't an object, so the request is looked up and draws the
    // warning for an unknown name.
    EXPECT_TRUE(errorsOf([] { AudioManager_play("gem"); }).starts_with("Warning: "));
    EXPECT_EQ(mix(FRAMES), silence);
}
