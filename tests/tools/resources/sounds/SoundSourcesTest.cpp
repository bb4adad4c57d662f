/*
 * Renders short sources of effects and music with made-up instruments and checks either the
 * mistakes or the sound. One helper splits and reads both texts and hands them to the renderer
 * under test; another finds the pitch at a moment by counting cycles. The tests of mistakes expect
 * a single one per source, and those of sound compare pitches with what tempo, chords and pattern
 * call for.
 */
#include "tools/resources/sounds/Effects.h"
#include "tools/resources/sounds/Music.h"

#include <gtest/gtest.h>

namespace {

constexpr const char *BEEP = "instrument beep\n sine release=0.01";

template <typename Render>
auto rendered(Render render, const std::string &instruments, const std::string &source, Mistakes &mistakes) {
    return render(splitSource("source", source, mistakes),
                  readInstruments(splitSource("instruments", instruments, mistakes)));
}

// The pitch of a pure tone over a fifth of a second, to 5 Hz; 0 for silence.
int hertzAt(const Samples &samples, double seconds) {
    // Counts the steps from below zero to zero or above, one for each cycle. At 440 Hz a fifth of
    // a second has 88 of them, and 88 * 5 = 440; one cycle more or less shifts the result by 5.
    int cycles = 0;
    for (size_t frame = framesIn(seconds); frame < framesIn(seconds + 0.2); frame++) {
        cycles += samples.at(frame) < 0 && samples.at(frame + 1) >= 0 ? 1 : 0;
    }
    return cycles * 5;
}

struct MistakeCase {
    const char *source, *mistake;
};

TEST(SoundSources, MistakesInEffectsGiveLineAndReason) {
    constexpr MistakeCase CASES[] = {
        {"sound a\n sin", R"(2: expected one of sine, triangle, saw, square, noise, grit, but got "sin")"},
        {"sound a\n sine volume=1", R"(2: "volume=1" is not a setting)"},
        {"sound a\n sine pan", R"(2: "pan" is not a setting)"},
        {"sound a\n sine pan=nan", R"(2: expected a number from -1 to 1, but got "nan")"},
        {"sound a\n sine\n notes boop 0 1 A4", R"(3: there is no instrument named "boop")"},
        {"sound a\n notes beep 0 0.1 H4", R"(2: "H4" is not a note)"},
        {"sound a\n notes beep 0 0.1 !", R"(2: "" is not a note)"},
        {"sound a\n sine\nsound a\n sine", R"(3: "a" is defined twice)"},
        {"sound\n sine", "1: expected a name"},
        {"sound ../a\n sine", "1: a sound's name is also its file's: use only a to z, digits and _"},
        {"sound a", "1: makes no sound"},
        {"sound a loudness=-0.5\n sine hz=1000 hold=1", "1: would clip; lower its loudness by 4"},
    };
    for (const auto &[source, mistake] : CASES) {
        Mistakes mistakes;
        rendered(renderEffects, BEEP, source, mistakes);
        EXPECT_EQ(mistakes, Mistakes{std::string("source:") + mistake});
    }
}

TEST(SoundSources, MistakesInMusicGiveLineAndReason) {
    constexpr MistakeCase CASES[] = {
        {"verse", R"(5: expected music, chord, pattern or section, but got "verse")"},
        {"chord F F3\n A3", "6: only a pattern or a section has indented lines"},
        {"pattern b 1 | | 1", "5: a bar is empty"},
        {"section C | G\n beep:a", R"(5: there is no chord named "G")"},
        {"section C\n beep", R"(6: expected "<instrument>:<pattern>", but got "beep")"},
        {"section C\n beep:b", R"(6: there is no pattern named "b")"},
        {"pattern b 1 0\nsection C | C\n beep:b", "5: the chord has no note 0"},
        {"pattern b 1 | 1\nsection C\n beep:b", R"(7: "beep:b" does not fit the section a whole number of times)"},
        {"pattern b\nsection C\n beep:b", R"(7: "beep:b" does not fit the section a whole number of times)"},
    };
    const std::string opening = "chord C C4\npattern a 1\nsection C\n beep:a\n";
    for (const auto &[source, mistake] : CASES) {
        Mistakes mistakes;
        rendered(renderMusic, BEEP, opening + source, mistakes);
        EXPECT_EQ(mistakes, Mistakes{std::string("source:") + mistake});
    }
}

TEST(SoundSources, StepsFollowTheTempoAndTheChords) {
    Mistakes mistakes;
    // At 240 beats a minute a step lasts 0.25 seconds, and two bars of four steps last 2. The
    // first bar changes from low to high halfway, so the same 2 is first A3 and then A5. The
    // dashes hold that A5 into the second bar, although the chord there is low again; the final 1
    // is then A2.
    Audio music = rendered(renderMusic, BEEP,
                           "music tempo=240\nchord low A2 A3\nchord high A4 A5\n"
                           "pattern a 2 . 2 - | - Bb4 F#5 1\nsection low high | low\n beep:a",
                           mistakes);
    ASSERT_EQ(mistakes, Mistakes{});
    ASSERT_EQ(music[0].size(), framesIn(2));
    // Starts just inside each step, so the 0.2 seconds measured end at 0.22, before the next step.
    double time = 0.02;
    for (int hertz : {220, 0, 880, 880, 880, 466, 740, 110}) {
        EXPECT_NEAR(hertzAt(music[0], time), hertz, 5) << "at " << time;
        time += 0.25;
    }
}

TEST(SoundSources, WhatRingsPastTheEndOfTheMusicIsHeardAtItsStart) {
    Mistakes mistakes;
    Audio music = rendered(renderMusic, "instrument gong\n sine release=0.3",
                           "chord A A4\npattern a . 1\nsection A\n gong:a", mistakes);
    ASSERT_EQ(mistakes, Mistakes{});
    // The note is in the last step, so a tone at time 0 can only be its release of 0.3 seconds
    // carried round to the start. By 0.5 it has died away, and the rest is silent.
    EXPECT_NEAR(hertzAt(music[1], 0), 440, 5);
    EXPECT_EQ(hertzAt(music[1], 0.5), 0);
}

} // namespace
