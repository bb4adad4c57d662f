/*
 * Turns each paragraph of the source into one mono sound. Its indented lines either add layers to
 * an instrument that belongs to this sound alone, or play notes on the shared instruments. The
 * mixer renders both together in stereo, and the result is summed to one channel, trimmed and
 * scaled to its loudness.
 */
#include "tools/resources/sounds/Effects.h"

#include "tools/resources/sounds/Mastering.h"

#include <algorithm>

namespace {

// Tighter than the music's, so that an effect is over when its event is.
constexpr double ECHO_SECONDS = 0.07;
constexpr double REVERB_SECONDS = 0.7;

constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789_";
constexpr double USUAL_LOUDNESS = -16;
constexpr double USUAL_HOLD = 0.1; // in seconds

void readNotes(const SourceLine &line, const Named<Instrument> &instruments, std::vector<Note> &notes) {
    const Instrument *instrument = lookUp(instruments, line.word(1), "instrument", line);
    if (instrument == nullptr) {
        return;
    }
    double time = line.real(line.word(2), 0, 10);
    double stepLength = line.real(line.word(3), 0.001, 10);
    Performer performer{instrument, notes};
    for (size_t index = 4; index < line.words.size(); index++) {
        performer.play(line, line.word(index), time, stepLength);
        time += stepLength;
    }
}

Samples monoOf(const Audio &stereo) {
    Samples mono(stereo[0].size());
    std::ranges::transform(stereo[0], stereo[1], mono.begin(), std::plus());
    return mono;
}

Audio renderEffect(const Paragraph &source, const Named<Instrument> &instruments) {
    Instrument own;
    double loudness = USUAL_LOUDNESS;
    readSettings(source.heading, 2,
                 {{"loudness", loudness, -60, 0}, {"echo", own.echo, 0, 1}, {"reverb", own.reverb, 0, 1}});
    // The note points to `own`, so layers that are read after this line still sound in it.
    std::vector<Note> notes = {{&own, A4, 0, USUAL_HOLD}};
    for (const SourceLine &line : source.body) {
        if (line.word(0) == "notes") {
            readNotes(line, instruments, notes);
        } else {
            own.layers.push_back(readLayer(line));
        }
    }

    Audio audio = {monoOf(mixNotes(notes, ECHO_SECONDS, REVERB_SECONDS))};
    // Trimming compares with the sound's own peak, so it can come before the loudness is set.
    trimTail(audio[0]);
    setLoudness(audio, loudness, source.heading);
    return audio;
}

} // namespace

Named<Audio> renderEffects(std::span<const SourceLine> lines, const Named<Instrument> &instruments) {
    constexpr std::string_view HEADINGS[] = {"sound"};
    Named<Audio> effects;
    for (const Paragraph &source : paragraphsOf(lines)) {
        source.heading.choice(source.heading.word(0), HEADINGS);
        if (source.heading.word(1).find_first_not_of(NAME_CHARACTERS) != std::string_view::npos) {
            source.heading.fail("a sound's name is also its file's: use only a to z, digits and _");
        }
        Audio &effect = define(effects, source.heading);
        effect = renderEffect(source, instruments);
    }
    return effects;
}
