/*
 * Receives sound requests through AudioManager_play and passes them to the newest recorder. Each
 * recorder remembers the one before it and puts it back when destroyed, so recorders must end in
 * the reverse order of their creation.
 */
#include "tools/replay/SoundRecorder.h"

#include "game/model/Sound.h"

#include <utility>

namespace {

SoundRecorder *newestRecorder;

} // namespace

void AudioManager_play(const char *name) {
    if (newestRecorder != nullptr) {
        newestRecorder->record(name);
    }
}

SoundRecorder::SoundRecorder() : previous(std::exchange(newestRecorder, this)) {}

SoundRecorder::~SoundRecorder() {
    newestRecorder = previous;
}

void SoundRecorder::record(const char *name) {
    names.append(names.empty() ? "" : ",").append(name);
}

std::string SoundRecorder::take() {
    return std::exchange(names, {});
}
