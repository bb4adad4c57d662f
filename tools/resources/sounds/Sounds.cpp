/*
 * Builds the game's sound files. Instruments are read first, because effects and music both play
 * them. Everything is rendered before anything is encoded, and a build with mistakes stops in
 * between. Then each effect and the music become Ogg Vorbis files, and a JSON list maps the
 * effects' names to their files.
 */
#include "tools/resources/sounds/Sounds.h"

#include "framework/core/json/JSONEmitter.h"
#include "tools/resources/sounds/Effects.h"
#include "tools/resources/sounds/Music.h"
#include "tools/resources/sounds/VorbisEncoder.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr float EFFECT_QUALITY = 0.8F;
constexpr float MUSIC_QUALITY = 0.4F;

std::string fileOf(const std::string &name) {
    return name + ".ogg";
}

void addVorbis(Build &build, const std::string &name, const Audio &audio, float quality) {
    std::string path = "Resources/" + fileOf(name);
    if (std::optional<std::string> bytes = encodeVorbis(audio, quality)) {
        build.add(path, std::move(*bytes));
    } else {
        // A failure is noted and the remaining sounds are still encoded.
        build.mistakes.push_back(path + ": cannot be encoded");
    }
}

void addSoundList(Build &build, const Named<Audio> &effects) {
    JSONNode *list = JSONNode_createContainer(JSON_TYPE_OBJECT);
    for (const auto &[name, audio] : effects) {
        std::string file = fileOf(name);
        JSONNode item{JSON_TYPE_STRING, strdup(name.c_str()), name.size(), nullptr, file.size()};
        // `file` ends with this pass of the loop, so the list needs a copy that lasts until it is
        // written.
        item.string = strdup(file.c_str());
        JSONNode_appendSubitem(list, item);
    }
    char *text = JSONEmitter_writeString(list, JSON_TEXT_LAYOUT_MULTILINE, nullptr, nullptr);
    // The string copies the text, which can then be freed.
    build.add("Resources/sounds.json", std::string(text) + "\n");
    free(text);
    JSONNode_dispose(list);
}

} // namespace

void makeSounds(Build &build) {
    const std::string scorePath = "assets/sounds/music.txt";
    Named<Instrument> instruments = readInstruments(build.linesOf("assets/sounds/instruments.txt"));
    Named<Audio> effects = renderEffects(build.linesOf("assets/sounds/effects.txt"), instruments);
    Audio music = renderMusic(build.linesOf(scorePath), instruments);
    if (music.empty()) {
        build.mistakes.push_back(scorePath + ": has no bars to play");
    }
    // Checked only after all three sources are read, so one run can report the mistakes of each.
    if (!build.mistakes.empty()) {
        return;
    }
    for (const auto &[name, audio] : effects) {
        addVorbis(build, name, audio, EFFECT_QUALITY);
    }
    // The music is left out of the list, which covers only effects.
    addSoundList(build, effects);
    addVorbis(build, "music", music, MUSIC_QUALITY);
}
