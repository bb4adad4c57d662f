/*
 * Works out the resource and support folders, and can send standard output to the end of a file.
 */
#include "framework/core/utilities/SafeStrings.h"
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/UserFolder.h"

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

// Shared by all calls: the next Shell_getSupportPath overwrites the text that an earlier one
// returned.
char supportPath[260];

} // namespace

std::string userDataFolder() {
    const char *folder = getenv("APPDATA");
    // An empty variable counts as unset.
    return folder != nullptr && folder[0] != '\0' ? folder : systemUserDataFolder();
}

const char *Shell_getResourcePath() {
    return "Resources";
}

const char *Shell_getSupportPath(const char *subdirectory) {
    const std::string path = subdirectory != nullptr ? userDataFolder() + '/' + subdirectory : userDataFolder();
    strncpy_safe(supportPath, path.c_str(), sizeof(supportPath));
    // One byte goes to the terminator, so at most 259 characters fit.
    if (path.size() < sizeof(supportPath)) { // a cut path names some other folder
        createFolder(supportPath);
    }
    return supportPath;
}

void WGLShell_redirectStdoutToFile(const char *path) {
    std::ignore = freopen(path, "a", stdout);
}
