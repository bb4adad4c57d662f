// drenchfall_replay SET.lvl LEVEL REPLAY [--trace]
// Plays a replay on a level, counted from 1, and prints how it ended; with --trace, also a line after every tick.

#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "game/model/LevelFileIO.h"
#include "tools/replay/SoundRecorder.h"
#include "tools/replay/StandardOutput.h"
#include "tools/replay/Trace.h"

#include <cstdio>

namespace {

enum ExitCode {
    EXIT_FINISHED,
    EXIT_NOT_FINISHED,
    EXIT_ERROR,
};

ExitCode fail(const std::string &message) {
    fprintf(stderr, "Error: %s\n", message.c_str());
    return EXIT_ERROR;
}

std::optional<Replay> loadReplay(const std::string &path, std::string &outError) {
    size_t length = 0;
    void *text = readFileSimple(path.c_str(), &length);
    if (text == nullptr) {
        outError = "the file cannot be read";
        return std::nullopt;
    }
    const ScopeGuard freeText([&] { free(text); });
    return parseReplay({static_cast<const char *>(text), length}, outError);
}

ExitCode play(Attempt attempt, const Replay &replay, bool tracing) {
    if (tracing) {
        SoundRecorder sounds;
        attempt.play(replay, [&] { puts(traceLine(attempt, sounds.take()).c_str()); });
    } else {
        attempt.play(replay);
    }
    puts(resultLine(attempt).c_str());
    return attempt.outcome == PLAY_OUTCOME_FINISHED ? EXIT_FINISHED : EXIT_NOT_FINISHED;
}

ExitCode run(const std::string &setPath, const std::string &levelNumber, const std::string &replayPath, bool tracing) {
    LevelSetModel *levelSet = LevelFileIO_createLevelSetFromFile(setPath.c_str(), nullptr);
    if (levelSet == nullptr) {
        return fail(setPath + ": the file cannot be read as a level set");
    }
    const ScopeGuard disposeSet([&] { disposeObject(levelSet); });

    const std::optional<unsigned int> number = parseCount(levelNumber);
    if (!number || *number > levelSet->levelCount) {
        return fail(setPath + ": there is no level " + levelNumber + ", only 1 to " +
                    std::to_string(levelSet->levelCount));
    }
    std::string error;
    const std::optional<Replay> replay = loadReplay(replayPath, error);
    if (!replay) {
        return fail(replayPath + ": " + error);
    }
    return play(Attempt(*levelSet->levels[*number - 1], *number == levelSet->levelCount), *replay, tracing);
}

} // namespace

int main(int argumentCount, char **arguments) {
    usePlainLineEnds();
    const bool tracing = argumentCount == 5 && std::string_view(arguments[4]) == "--trace";
    if (argumentCount != 4 && !tracing) {
        return fail("usage: drenchfall_replay SET.lvl LEVEL REPLAY [--trace]");
    }
    return run(arguments[1], arguments[2], arguments[3], tracing);
}
