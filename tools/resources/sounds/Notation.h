#pragma once

#include "tools/resources/Source.h"
#include "tools/resources/sounds/Mixer.h"

#include <map>

// What the sources of instruments, effects and music have in common; assets/sounds/instruments.txt describes it.

template <typename Thing>
using Named = std::map<std::string, Thing, std::less<>>;

// The thing of that name; null, and a mistake, when there is none.
template <typename Thing>
const Thing *lookUp(const Named<Thing> &things, std::string_view name, const char *kind, const SourceLine &line) {
    auto found = things.find(name);
    if (found == things.end()) {
        line.fail("there is no " + std::string(kind) + " named " + inQuotes(name));
        return nullptr;
    }
    return &found->second;
}

// A heading, which starts at the margin, and the indented lines beneath it.
struct Paragraph {
    const SourceLine &heading;
    std::span<const SourceLine> body;
};

std::vector<Paragraph> paragraphsOf(std::span<const SourceLine> lines);

// Adds a thing under the heading's second word, which must be new.
template <typename Thing>
Thing &define(Named<Thing> &things, const SourceLine &heading) {
    auto [place, isNew] = things.try_emplace(std::string(heading.word(1)));
    if (place->first.empty()) {
        heading.fail("expected a name");
    } else if (!isNew) {
        heading.fail(inQuotes(place->first) + " is defined twice");
    }
    return place->second;
}

struct Setting {
    std::string_view name;
    double &value;
    double lowest, highest;
};

// Reads the line's words, from `firstWord` on, as "name=number".
void readSettings(const SourceLine &line, size_t firstWord, std::initializer_list<Setting> settings);

Layer readLayer(const SourceLine &line);
Named<Instrument> readInstruments(std::span<const SourceLine> lines);

// The key that a name such as "C4", "F#2" or "Bb5" stands for.
int readKey(const SourceLine &line, std::string_view name);

using Chord = std::vector<int>; // keys, from the bass up

// Turns steps such as "D5", "135", "x!", "-" and "." into one instrument's notes.
struct Performer {
    const Instrument *instrument;
    std::vector<Note> &notes;
    size_t sounding = 0; // how many of the last notes a "-" lengthens

    void play(const SourceLine &line, std::string_view step, double start, double length, const Chord &chord = {});
};
