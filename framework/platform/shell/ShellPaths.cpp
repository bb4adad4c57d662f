#include "framework/core/utilities/SafeStrings.h"
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/UserFolder.h"

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

char supportPath[260];

} // namespace

std::string userDataFolder() {
    const char *folder = getenv("APPDATA");
    return folder != nullptr && folder[0] != '\0' ? folder : systemUserDataFolder();
}

const char *Shell_getResourcePath() {
    return "Resources";
}

const char *Shell_getSupportPath(const char *subdirectory) {
    if (subdirectory != nullptr) {
        snprintf_safe(supportPath, sizeof(supportPath), "%s/%s", userDataFolder().c_str(), subdirectory);
    } else {
        snprintf_safe(supportPath, sizeof(supportPath), "%s", userDataFolder().c_str());
    }
    createFolder(supportPath);
    return supportPath;
}

void WGLShell_redirectStdoutToFile(const char *path) {
    std::ignore = freopen(path, "a", stdout);
}
