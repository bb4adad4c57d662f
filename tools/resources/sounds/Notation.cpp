/*
 * Parses the notation that instruments, effects and music share. Lines are grouped into
 * paragraphs, whose words become settings, layers or steps. Settings are written straight into the
 * caller's variables through references. A performer turns steps into notes one after another, and
 * remembers how many the last one added so that a "-" can hold them. Mistakes are reported on the
 * line at fault and reading goes on.
 */
#include "tools/resources/sounds/Notation.h"

#include <algorithm>

namespace {

constexpr std::string_view WAVE_NAMES[] = {"sine", "triangle", "saw", "square", "noise", "grit"};
constexpr double ACCENT = 1.35, GHOST = 0.5;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Digits choose notes of the chord, counted from 1: "135" takes the first, third and fifth. An
// empty step, which is what remains of a lone "!", goes to readKey to be reported.
std::vector<int> keysOfStep(const SourceLine &line, std::string_view step, const Chord &chord) {
    if (step == "x") {
        return {A4};
    }
    if (step.empty() || !std::ranges::all_of(step, isDigit)) {
        return {readKey(line, step)};
    }
    std::vector<int> keys;
    for (char digit : step) {
        // For "0" the index wraps round to a huge number, so it fails the comparison like any
        // digit beyond the chord.
        if (size_t index = digit - '1'; index < chord.size()) {
            keys.push_back(chord[index]);
        } else {
            line.fail(std::string("the chord has no note ") + digit);
        }
    }
    return keys;
}

} // namespace

std::vector<Paragraph> paragraphsOf(std::span<const SourceLine> lines) {
    // Indented text begins with a space instead of its first word. Each line must have at least
    // one word.
    auto isHeading = [](const SourceLine &line) { return line.text.starts_with(line.words[0]); };
    std::vector<Paragraph> paragraphs;
    for (auto heading = lines.begin(); heading != lines.end();) {
        // The search starts after the current line, so each paragraph takes at least one line and
        // the loop ends. An indented first line thus counts as a heading.
        auto next = std::find_if(heading + 1, lines.end(), isHeading);
        paragraphs.push_back({*heading, {heading + 1, next}});
        heading = next;
    }
    return paragraphs;
}

void readSettings(const SourceLine &line, size_t firstWord, std::initializer_list<Setting> settings) {
    for (size_t index = firstWord; index < line.words.size(); index++) {
        std::string_view word = line.word(index);
        size_t equals = word.find('=');
        // Without a "=" the whole word is looked up, and the test below refuses it even if it
        // matches a name.
        const Setting *setting = std::ranges::find(settings, word.substr(0, equals), &Setting::name);
        if (equals == std::string_view::npos || setting == settings.end()) {
            line.fail(inQuotes(word) + " is not a setting");
        } else {
            setting->value = line.real(word.substr(equals + 1), setting->lowest, setting->highest);
        }
    }
}

Layer readLayer(const SourceLine &line) {
    // The choice is cast straight to a Wave, so WAVE_NAMES has to keep the order of that
    // enumeration.
    Layer layer{static_cast<Wave>(line.choice(line.word(0), WAVE_NAMES))};
    readSettings(line, 1,
                 {
                     {"gain", layer.gain, -60, 40},
                     {"pan", layer.pan, -1, 1},
                     {"at", layer.at, 0, 10},
                     {"attack", layer.attack, 0.0005, 10},
                     {"decay", layer.decay, 0, 10},
                     {"sustain", layer.sustain, 0, 1},
                     {"hold", layer.hold, 0, 10},
                     {"release", layer.release, 0.005, 10},
                     {"hz", layer.hz, 1, 20000},
                     {"pitch", layer.pitch, -48, 48},
                     {"sweep", layer.sweep, -60, 60},
                     {"glide", layer.glide, 0.001, 10},
                     {"slide", layer.slide, -500, 500},
                     {"vibrato", layer.vibrato, 0, 24},
                     {"rate", layer.rate, 0, 100},
                     {"fm", layer.fm, 0, 20},
                     {"ratio", layer.ratio, 0, 20},
                     {"mellow", layer.mellow, 0, 10},
                     {"lowpass", layer.lowpass, 20, 20000},
                     {"open", layer.open, -8, 8},
                     {"close", layer.close, 0.001, 10},
                     {"resonance", layer.resonance, 0.5, 30},
                     {"highpass", layer.highpass, 20, 20000},
                 });
    return layer;
}

Named<Instrument> readInstruments(std::span<const SourceLine> lines) {
    constexpr std::string_view HEADINGS[] = {"instrument"};
    Named<Instrument> instruments;
    for (const auto &[heading, body] : paragraphsOf(lines)) {
        heading.choice(heading.word(0), HEADINGS);
        Instrument &instrument = define(instruments, heading);
        readSettings(
            heading, 2,
            {{"gain", instrument.gain, -60, 40}, {"echo", instrument.echo, 0, 1}, {"reverb", instrument.reverb, 0, 1}});
        std::ranges::transform(body, std::back_inserter(instrument.layers), readLayer);
    }
    return instruments;
}

int readKey(const SourceLine &line, std::string_view name) {
    // The dots stand for the black keys, so a letter's place is its distance from C in semitones.
    constexpr std::string_view OCTAVE = "C.D.EF.G.A.B";
    bool isSharp = name.size() == 3 && name[1] == '#';
    bool isFlat = name.size() == 3 && name[1] == 'b';
    // The length is tested first, so the characters are looked at only when they exist.
    if ((name.size() != 2 && !isSharp && !isFlat) || name[0] < 'A' || name[0] > 'G' || !isDigit(name.back())) {
        line.fail(inQuotes(name) + " is not a note");
        return A4;
    }
    // "C4" gives 12 * 5 + 0 = 60, "F#2" gives 12 * 3 + 5 + 1 = 42 and "Bb5" gives 12 * 6 + 11 - 1
    // = 82.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(OCTAVE.find(name[0])) + isSharp - isFlat;
}

void Performer::play(const SourceLine &line, std::string_view step, double start, double length, const Chord &chord) {
    if (step == "-") {
        // Lengthens all notes of the last step, a whole chord if it was one. They must still be at
        // the end of `notes`, so nothing else may add to it between steps.
        for (Note &note : std::span(notes).last(sounding)) {
            note.length += length;
        }
        return;
    }
    // Reset before the rest is handled, so that a "-" after a "." lengthens nothing.
    sounding = 0;
    if (step == ".") {
        return;
    }
    double strength = 1;
    // The mark is cut off before the keys are read: "135!" plays the same notes as "135", at a
    // strength of 1.35.
    if (step.ends_with('!') || step.ends_with('?')) {
        strength = step.ends_with('!') ? ACCENT : GHOST;
        step.remove_suffix(1);
    }
    for (int key : keysOfStep(line, step, chord)) {
        notes.push_back({instrument, key, start, length, strength});
        sounding++;
    }
}
