#include "framework/core/json/JSONParser.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/audio/VorbisAudioIO.h"
#include "tools/resources/sounds/Mastering.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr const char *EFFECTS[] = {
    "die",   "game_over", "finish_level", "finish_level_set", "land",           "key",
    "heart", "gem",       "breath",       "block_toggle",     "ice_block_melt", "open_door",
    "phase", "teleport",  "trampoline",   "crumble",          "switch",
};
constexpr double MUSIC_CEILING = -21; // the loudness that the music stays below, and the effects above

// A file of Resources/ as the game decodes it, which must be at the mixer's rate and clear of full scale.
Audio decode(const std::string &name) {
    PCMAudio *pcm = VorbisAudioIO_loadOggVorbisFile(("Resources/" + name).c_str());
    if (pcm == nullptr) {
        return {};
    }
    EXPECT_EQ(pcm->sampleRate, 44100U);
    std::span samples(static_cast<const int16_t *>(pcm->samples), pcm->frameCount * pcm->channelCount);
    auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max<int>(-lowest, highest), 32768 * gainOf(-1));
    Audio audio(pcm->channelCount);
    for (size_t index = 0; index < samples.size(); index++) {
        audio[index % audio.size()].push_back(static_cast<float>(samples[index]) / 32768);
    }
    disposeObject(pcm);
    return audio;
}

TEST(ShippedSounds, EveryEffectIsListedMonoEvenAndFreeOfClicks) {
    JSONNode *list = JSONParser_loadFile("Resources/sounds.json", nullptr);
    ASSERT_NE(list, nullptr);
    ScopeGuard disposer([&] { JSONNode_dispose(list); });
    EXPECT_EQ(list->count, std::size(EFFECTS));
    for (std::string_view name : EFFECTS) {
        SCOPED_TRACE(name);
        ptrdiff_t index = JSONNode_subitemIndexForKey(list, name.data(), name.size());
        ASSERT_GE(index, 0);
        Audio audio = decode(list->subitems[index].string);
        ASSERT_EQ(audio.size(), 1U);
        EXPECT_LT(std::abs(audio[0].front()), gainOf(-45));
        EXPECT_LT(std::abs(audio[0].back()), gainOf(-60));

        double loudness = loudnessOf(audio);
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
        EXPECT_NEAR(channel.back(), channel.front(), gainOf(-44));
        // Silence would join smoothly too.
        auto margin = static_cast<ptrdiff_t>(framesIn(0.1));
        EXPECT_GT(loudnessOf({{channel.end() - margin, channel.end()}}), -45);
        EXPECT_GT(loudnessOf({{channel.begin(), channel.begin() + margin}}), -45);
    }
}

} // namespace
