#pragma once

#include <string>
#include <vector>

enum ExitCode {
    EXIT_FINISHED,
    EXIT_NOT_FINISHED,
    EXIT_ERROR,
};

// drenchfall_replay SET.lvl LEVEL REPLAY [--trace]
// Plays a replay on a level, counted from 1, and prints how it ended; with --trace, also a line after every tick.
ExitCode runReplayCommand(const std::vector<std::string> &arguments);
