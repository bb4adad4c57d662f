/*
 * Reads a score from top to bottom and renders it as a loop. Chords and patterns are stored by
 * name, and each section plays its voices over its chords, adding notes from the end of the
 * section before. So a section can use only what is defined above it. At the end all notes are
 * mixed at once, the tail is folded into the beginning and the loudness is set.
 */
#include "tools/resources/sounds/Music.h"

#include "tools/resources/sounds/Mastering.h"

#include <algorithm>

namespace {

constexpr int BEATS_IN_A_BAR = 4;
constexpr double ECHO_BEATS = 0.75;
constexpr double REVERB_SECONDS = 2.4;

// Both members refer to the source's lines, which must outlive the bar.
struct Bar {
    const SourceLine *line;
    std::span<const std::string> steps; // they share the bar's time evenly
};

using Pattern = std::vector<Bar>;

struct Score {
    const Named<Instrument> &instruments;
    double tempo = 120, loudness = -24;
    Named<Chord> chords;
    Named<Pattern> patterns;
    std::vector<Note> notes;
    double length = 0; // of the sections read so far, in seconds

    double beatLength() const { return 60 / tempo; }
    double barLength() const { return BEATS_IN_A_BAR * beatLength(); }
};

// Splits the line's words, from `firstWord` on, at each "|".
void appendBars(const SourceLine &line, size_t firstWord, Pattern &bars) {
    // The limit keeps the start within the line when it has fewer words than `firstWord`.
    auto first = line.words.begin() + static_cast<ptrdiff_t>(std::min(firstWord, line.words.size()));
    while (first != line.words.end()) {
        auto last = std::find(first, line.words.end(), "|");
        if (first == last) {
            line.fail("a bar is empty");
        } else {
            bars.push_back({&line, {first, last}});
        }
        // Skips the separator, so a "|" at the end of a line adds no empty bar, while two in a row
        // are a mistake.
        first = last == line.words.end() ? last : last + 1;
    }
}

void readChord(Score &score, const SourceLine &line) {
    Chord &chord = define(score.chords, line);
    for (size_t index = 2; index < line.words.size(); index++) {
        chord.push_back(readKey(line, line.word(index)));
    }
}

void readPattern(Score &score, const Paragraph &source) {
    Pattern &pattern = define(score.patterns, source.heading);
    // Bars can begin on the heading, after the name, and go on in the indented lines.
    appendBars(source.heading, 2, pattern);
    for (const SourceLine &line : source.body) {
        appendBars(line, 0, pattern);
    }
}

// For each bar of a section, the chords that share it.
using Harmony = std::vector<std::vector<Chord>>;

Harmony readHarmony(const Score &score, const SourceLine &line) {
    Pattern bars;
    appendBars(line, 1, bars);
    Harmony harmony;
    for (const Bar &bar : bars) {
        harmony.emplace_back();
        for (const std::string &name : bar.steps) {
            const Chord *chord = lookUp(score.chords, name, "chord", line);
            if (chord == nullptr) {
                // Without harmony the section has no bars: its voices play nothing and it takes no
                // time, so an unknown chord doesn't lead to further mistakes about patterns that
                // don't fit.
                return {};
            }
            harmony.back().push_back(*chord);
        }
    }
    return harmony;
}

void playPattern(Score &score, const Instrument &instrument, const Pattern &pattern, const Harmony &harmony) {
    // Each voice gets its own performer, so a "-" at its beginning can't lengthen a note of the
    // voice before.
    Performer performer{&instrument, score.notes};
    double time = score.length;
    for (size_t bar = 0; bar < harmony.size(); bar++) {
        // The pattern starts over until the section's bars are filled.
        const auto &[line, steps] = pattern[bar % pattern.size()];
        double stepLength = score.barLength() / static_cast<double>(steps.size());
        for (size_t step = 0; step < steps.size(); step++) {
            // The chords share the bar evenly: with 8 steps and 2 chords, step 3 gives 3 * 2 / 8 =
            // 0 and step 4 gives 1, so the second chord begins halfway.
            const Chord &chord = harmony[bar][step * harmony[bar].size() / steps.size()];
            performer.play(*line, steps[step], time, stepLength, chord);
            time += stepLength;
        }
    }
}

void readVoice(Score &score, const SourceLine &line, std::string_view voice, const Harmony &harmony) {
    size_t colon = voice.find(':');
    if (colon == std::string_view::npos) {
        line.fail("expected \"<instrument>:<pattern>\", but got " + inQuotes(voice));
        return;
    }
    const Instrument *instrument = lookUp(score.instruments, voice.substr(0, colon), "instrument", line);
    const Pattern *pattern = lookUp(score.patterns, voice.substr(colon + 1), "pattern", line);
    if (instrument == nullptr || pattern == nullptr) {
        return;
    }
    // A pattern of 4 bars fits a section of 8 twice, but one of 3 is refused. Emptiness is tested
    // first, since the remainder can't be taken by 0.
    if (pattern->empty() || harmony.size() % pattern->size() != 0) {
        line.fail(inQuotes(voice) + " does not fit the section a whole number of times");
        return;
    }
    playPattern(score, *instrument, *pattern, harmony);
}

void readSection(Score &score, const Paragraph &source) {
    Harmony harmony = readHarmony(score, source.heading);
    for (const SourceLine &line : source.body) {
        for (const std::string &voice : line.words) {
            readVoice(score, line, voice, harmony);
        }
    }
    // Added only after all voices, because each of them starts at the old length.
    score.length += static_cast<double>(harmony.size()) * score.barLength();
}

void readParagraph(Score &score, const Paragraph &source) {
    const SourceLine &heading = source.heading;
    if (heading.word(0) == "pattern") {
        readPattern(score, source);
    } else if (heading.word(0) == "section") {
        readSection(score, source);
    } else if (!source.body.empty()) {
        source.body[0].fail("only a pattern or a section has indented lines");
    } else if (heading.word(0) == "chord") {
        readChord(score, heading);
    } else if (heading.word(0) == "music") {
        // A tempo holds for the sections below it, but the echo follows the last one in the score.
        readSettings(heading, 1, {{"tempo", score.tempo, 30, 300}, {"loudness", score.loudness, -60, 0}});
    } else {
        heading.fail("expected music, chord, pattern or section, but got " + inQuotes(heading.word(0)));
    }
}

} // namespace

Audio renderMusic(std::span<const SourceLine> lines, const Named<Instrument> &instruments) {
    Score score{instruments};
    for (const Paragraph &source : paragraphsOf(lines)) {
        readParagraph(score, source);
    }
    // A loop of no frames can't be wrapped, and an empty source has no first line to blame below.
    if (score.length == 0) {
        return {};
    }
    Audio audio = mixNotes(score.notes, ECHO_BEATS * score.beatLength(), REVERB_SECONDS);
    for (Samples &channel : audio) {
        // Wrapping comes before the loudness is set, since the added tail changes both level and
        // peak.
        wrapTail(channel, framesIn(score.length));
    }
    setLoudness(audio, score.loudness, lines[0]);
    return audio;
}
