/*
 * Checks the sound files as players will hear them. The names of the effects are gathered from the
 * game's own sources and compared with the list in sounds.json, and each file is decoded and
 * measured for peak, loudness and quiet ends. Effects and music are held to either side of one
 * loudness, so that the music does not cover the effects, with the landing sound as the exception.
 */
#include "framework/core/json/JSONParser.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/audio/VorbisAudioIO.h"
#include "game/model/Powerup.h"
#include "tests/support/Files.h"
#include "tools/resources/sounds/Mastering.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

constexpr double MUSIC_CEILING = -21; // the loudness that the music stays below, and the effects above

// The powerups' names, and every quoted name in a call of AudioManager_play in the game's sources.
std::set<std::string> effectsThatTheGamePlays() {
    std::set<std::string> names;
    for (PowerupType type : {POWERUP_TYPE_KEY, POWERUP_TYPE_HEART, POWERUP_TYPE_GEM}) {
        names.insert(getPowerupName(type));
    }
    for (const auto &entry : std::filesystem::recursive_directory_iterator("game")) {
        std::istringstream source(entry.path().extension() == ".cpp" ? contentsOf(entry.path()) : "");
        // Splits at semicolons rather than lines, so that a call spread over several lines stays
        // whole.
        for (std::string statement; std::getline(source, statement, ';');) {
            const size_t call = statement.find("AudioManager_play(");
            std::istringstream pieces(call != std::string::npos ? statement.substr(call) : "");
            // Text outside and inside quotes takes turns, so a call that chooses between "a" and
            // "b" yields both names. What follows the last quote ends the loop.
            for (std::string before, name; std::getline(pieces, before, '"') && std::getline(pieces, name, '"');) {
                names.insert(name);
            }
        }
    }
    return names;
}

// A file of Resources/ as the game decodes it, which must be at the mixer's rate and clear of full scale.
Audio decode(const std::string &name) {
    PCMAudio *pcm = VorbisAudioIO_loadOggVorbisFile(("Resources/" + name).c_str());
    // Without a channel the callers' checks of the channel count fail before they touch a sample.
    if (pcm == nullptr) {
        return {};
    }
    EXPECT_EQ(pcm->sampleRate, 44100U);
    std::span samples(static_cast<const int16_t *>(pcm->samples), pcm->frameCount * pcm->channelCount);
    auto [lowest, highest] = std::ranges::minmax(samples);
    // Negated as an int, since 32768, the opposite of the lowest sample, does not fit in 16 bits.
    EXPECT_LT(std::max<int>(-lowest, highest), 32768 * gainOf(-1));
    Audio audio(pcm->channelCount);
    for (size_t index = 0; index < samples.size(); index++) {
        // The channels' samples alternate: in stereo, indices 0, 2 and 4 go to the first channel
        // and 1 and 3 to the second.
        audio[index % audio.size()].push_back(static_cast<float>(samples[index]) / 32768);
    }
    disposeObject(pcm);
    return audio;
}

TEST(ShippedSounds, EveryEffectIsListedMonoEvenAndFreeOfClicks) {
    JSONNode *list = JSONParser_loadFile("Resources/sounds.json", nullptr);
    ASSERT_NE(list, nullptr);
    ScopeGuard disposer([&] { JSONNode_dispose(list); });
    const std::set<std::string> effects = effectsThatTheGamePlays();
    // As every effect is looked up below, equal counts also mean that the list has no entry that
    // the game does not play.
    EXPECT_EQ(list->count, effects.size());
    for (const std::string &name : effects) {
        SCOPED_TRACE(name);
        ptrdiff_t index = JSONNode_subitemIndexForKey(list, name.data(), name.size());
        ASSERT_GE(index, 0);
        Audio audio = decode(list->subitems[index].string);
        ASSERT_EQ(audio.size(), 1U);
        // A sound that starts or stops far from zero clicks. The end is held to a stricter limit
        // than the start.
        EXPECT_LT(std::abs(audio[0].front()), gainOf(-45));
        EXPECT_LT(std::abs(audio[0].back()), gainOf(-60));

        double loudness = loudnessOf(audio);
        // The landing sound is kept softer than the other effects, between -30 and -23, and so may
        // lie below the music.
        EXPECT_GT(loudness, name == "land" ? -30 : MUSIC_CEILING);
        EXPECT_LT(loudness, name == "land" ? -23 : -15);
    }
}

TEST(ShippedSounds, MusicIsStereoBelowTheEffectsAndLoopsWithoutASeam) {
    Audio music = decode("music.ogg");
    ASSERT_EQ(music.size(), 2U);
    ASSERT_GT(music[0].size(), framesIn(60));
    EXPECT_LT(loudnessOf(music), MUSIC_CEILING);
    for (const Samples &channel : music) {
        // When the music loops, the last sample is followed by the first, and a jump between them
        // would click.
        EXPECT_NEAR(channel.back(), channel.front(), gainOf(-44));
        // Silence would join smoothly too.
        auto margin = static_cast<ptrdiff_t>(framesIn(0.1));
        EXPECT_GT(loudnessOf({{channel.end() - margin, channel.end()}}), -45);
        EXPECT_GT(loudnessOf({{channel.begin(), channel.begin() + margin}}), -45);
    }
}

} // namespace
