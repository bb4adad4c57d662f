#pragma once

#include <string>

// Notes the sounds that the model asks for during its life. With no recorder they are dropped; with several, the newest
// hears them.
class SoundRecorder {
public:
    SoundRecorder();
    SoundRecorder(const SoundRecorder &) = delete;
    SoundRecorder &operator=(const SoundRecorder &) = delete;
    ~SoundRecorder();

    void record(const char *name);

    // The names since the last call, in order and joined by commas.
    std::string take();

private:
    SoundRecorder *previous;
    std::string names;
};
