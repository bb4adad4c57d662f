#include "game/session/PlayerFiles.h"

#include "framework/core/utilities/FileIO.h"
#include "framework/platform/application/Preferences.h"
#include "framework/platform/shell/Shell.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr char PREFERENCES_FILE[] = "drenchfall_preferences.json";
constexpr char LEVEL_SET_FOLDER[] = "drenchfall";

bool isForbiddenInFileNames(char character) {
    return static_cast<unsigned char>(character) < ' ' || strchr("<>:\"/\\|?*", character) != nullptr;
}

std::string baseNameOf(std::string_view title) {
    const size_t lastDot = title.rfind('.');
    std::string name(lastDot == 0 ? title : title.substr(0, lastDot));
    std::ranges::replace_if(name, isForbiddenInFileNames, '_');
    return name;
}

// Windows finds its devices in every folder, in either case and behind any extension.
bool namesDevice(std::string_view fileName) {
    std::string stem(fileName.substr(0, fileName.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    std::ranges::transform(stem, stem.begin(), [](unsigned char letter) { return static_cast<char>(toupper(letter)); });
    if (stem.starts_with("COM") || stem.starts_with("LPT")) {
        constexpr char PORT_DIGITS[] = "0123456789\xB9\xB2\xB3"; // the superscripts count too
        return stem.size() == 4 && strchr(PORT_DIGITS, stem.back()) != nullptr;
    }
    return stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" || stem == "CONOUT$";
}

// Does not split a UTF-8 sequence.
std::string shortened(const std::string &text, size_t length) {
    while (length > 0 && length < text.size() && (text[length] & 0xC0) == 0x80) {
        length--;
    }
    return text.substr(0, length);
}

// With room for the draft that saving the set writes first.
std::optional<std::string> fittedPath(const std::string &folder, const std::string &baseName,
                                      const std::string &ending) {
    constexpr size_t LONGEST = PATH_LENGTH_MAX - std::string_view(SAVE_DRAFT_ENDING).size();
    if (folder.size() + ending.size() >= LONGEST) {
        return std::nullopt;
    }
    const size_t room = LONGEST - folder.size() - ending.size();
    std::string fileName = shortened(baseName, room) + ending;
    if (namesDevice(fileName)) {
        fileName = shortened('_' + baseName, room) + ending;
    }
    return folder + fileName;
}

bool exists(const std::string &path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

} // namespace

std::optional<std::string> preferencesPath() {
    char path[PATH_LENGTH_MAX + 2]; // room for one character too many, which gives a cut path away
    Preferences_getFilePath(PREFERENCES_FILE, path, sizeof(path));
    return strlen(path) <= PATH_LENGTH_MAX ? std::optional<std::string>(path) : std::nullopt;
}

std::optional<std::string> unusedLevelSetPath(std::string_view title) {
    // A folder that the shell had to cut leaves no room for any name.
    const std::string folder = std::string(Shell_getSupportPath(LEVEL_SET_FOLDER)) + '/';
    const std::string baseName = baseNameOf(title);
    std::optional<std::string> path = fittedPath(folder, baseName, ".lvl");
    for (unsigned number = 1; path && exists(*path); number++) {
        path = fittedPath(folder, baseName, '-' + std::to_string(number) + ".lvl");
    }
    return path;
}
