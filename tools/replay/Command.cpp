/*
 * Carries out the replay command: it loads the level set, picks the level, parses the replay,
 * plays it and prints the result. A stage that fails returns through fail, which writes to
 * standard error, so error messages stay out of the trace and result on standard output. The level
 * set is disposed of when run returns, after play has ended.
 */
#include "tools/replay/Command.h"

#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "game/model/LevelFileIO.h"
#include "tools/replay/SoundRecorder.h"
#include "tools/replay/Trace.h"

#include <cstdio>

namespace {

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
    // The parsed replay holds only numbers, so the text can go as soon as parsing ends. Its length
    // is passed along, so it needs no terminator.
    const ScopeGuard freeText([&] { free(text); });
    return parseReplay({static_cast<const char *>(text), length}, outError);
}

ExitCode play(Attempt attempt, const Replay &replay, bool tracing) {
    if (tracing) {
        // The recorder must live through the whole play. Taking its names after each tick empties
        // it, so a trace line shows the sounds of its own tick.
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
    // parseCount refuses 0, so the index below cannot wrap. In a set of 20 levels, "20" picks
    // index 19 and counts as the last, while "21" is refused.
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

ExitCode runReplayCommand(const std::vector<std::string> &arguments) {
    // A fourth argument other than --trace leaves this false and so leads to the usage message.
    const bool tracing = arguments.size() == 4 && arguments[3] == "--trace";
    if (arguments.size() != 3 && !tracing) {
        return fail("usage: drenchfall_replay SET.lvl LEVEL REPLAY [--trace]");
    }
    return run(arguments[0], arguments[1], arguments[2], tracing);
}
