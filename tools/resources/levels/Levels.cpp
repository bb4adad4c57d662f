/*
 * Makes one .lvl file for each name in SET_NAMES: the numbered texts of its folder become levels
 * of a set, which is then encoded and added to the build. Mistakes gather in the build and do not
 * keep the other sets from being made.
 */
#include "tools/resources/levels/Levels.h"

#include "game/model/LevelFileIO.h"
#include "tools/resources/levels/LevelSource.h"

#include <cstdlib>

namespace {

constexpr const char *SET_NAMES[] = {"tutorial", "easy", "intermediate", "advanced"};

// Two digits keep a set within the game's limit, and its files in their order of play.
bool isNumbered(const std::string &path, size_t number) {
    // Number 7 gives "07-" and 12 gives "12-".
    const std::string prefix = (number < 10 ? "0" : "") + std::to_string(number) + "-";
    return number < LEVEL_COUNT_MAX && std::filesystem::path(path).filename().string().starts_with(prefix);
}

void readLevels(Build &build, const std::string &folder, LevelSetModel *set) {
    for (const std::string &path : build.filesIn(folder, ".txt")) {
        // The count so far gives the next number: after two levels the name must start with "03-".
        // This needs the files in order of name, and the first misfit ends the set, as those after
        // it would be out of step too.
        if (!isNumbered(path, set->levelCount + 1)) {
            build.mistakes.push_back(path + ": levels are named NN-name.txt, from 01 up with no gap or repeat");
            return;
        }
        LevelModel *level = createLevelFromSource(path, build.bytesOf(path), build.mistakes);
        LevelSetModel_addLevelAtIndex(set, level, set->levelCount);
    }
    if (set->levelCount == 0) {
        build.mistakes.push_back(folder + ": holds no level");
    }
}

void addSetFile(Build &build, const std::string &path, const LevelSetModel *set) {
    size_t length = 0;
    void *data = LevelFileIO_writeLevelSetToData(set, &length);
    if (data == nullptr) {
        build.mistakes.push_back(path + ": cannot be encoded");
        return;
    }
    // The string copies the bytes, so the buffer can be freed next.
    build.add(path, std::string(static_cast<const char *>(data), length));
    free(data);
}

} // namespace

void makeLevels(Build &build) {
    for (const std::string name : SET_NAMES) {
        LevelSetModel *set = LevelSetModel_create(name.c_str());
        readLevels(build, "assets/levels/" + name, set);
        addSetFile(build, "Resources/" + name + ".lvl", set);
        disposeObject(set);
    }
}
