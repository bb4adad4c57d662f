#pragma once

#include "tests/support/TemporaryFolder.h"

#include <sys/types.h>

double residentKibibytesOf(pid_t process);

// Another program with a window, watched from outside. It has a per-user folder of its own, and ends with the object.
class RunningProgram {
public:
    explicit RunningProgram(const char *path);
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;
    ~RunningProgram();

    // False when the program has ended instead.
    bool waitForFrames(unsigned count) const;
    // The number of frames that it has presented since the last of these two calls.
    unsigned takeFrames() const;

    double residentKibibytes() const { return residentKibibytesOf(process); }
    // Of all its threads together.
    double processorSeconds() const;

private:
    TemporaryFolder userFolder;
    pid_t process = 0;
    int frames = -1; // a pipe that FrameProbe.cpp writes to
};
