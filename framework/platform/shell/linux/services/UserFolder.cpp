#include "framework/platform/shell/UserFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The XDG rules ignore a relative path; here it would also end up inside the resource folder.
bool isAbsolute(const char *path) {
    return path != nullptr && path[0] == '/';
}

std::string homeFolder() {
    if (const char *home = getenv("HOME"); isAbsolute(home)) {
        return home;
    }
    const passwd *user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

} // namespace

std::string systemUserDataFolder() {
    const char *dataHome = getenv("XDG_DATA_HOME");
    std::string folder = isAbsolute(dataHome) ? dataHome : homeFolder() + "/.local/share";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void createFolder(const char *path) {
    mkdir(path, ACCESSPERMS);
}
