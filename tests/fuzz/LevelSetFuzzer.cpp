// Reads the input as a level set. What is accepted must survive writing and reading, and one of its levels is played.

#include "game/model/LevelFileIO.h"
#include "tests/game/model/support/SampleLevels.h"
#include "tools/replay/Trace.h"

namespace {

constexpr unsigned int TICK_COUNT = 120;

void checkRoundTrip(const LevelSetModel *levelSet) {
    size_t length = 0;
    void *bytes = LevelFileIO_writeLevelSetToData(levelSet, &length);
    LevelSetModel *again = LevelFileIO_createLevelSetFromData(bytes, length, "");
    if (again == nullptr || again->levelCount != levelSet->levelCount ||
        hashBlocks(*again->levels[0]) != hashBlocks(*levelSet->levels[0])) {
        abort();
    }
    disposeObject(again);
    free(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size) {
    LevelSetModel *levelSet = LevelFileIO_createLevelSetFromData(data, size, "");
    if (levelSet != nullptr) {
        checkRoundTrip(levelSet);
        const uint32_t seed = hashBytes(EMPTY_HASH, {data, size});
        Attempt(*levelSet->levels[seed % levelSet->levelCount]).play(randomReplay(seed, TICK_COUNT));
        disposeObject(levelSet);
    }
    return 0;
}
