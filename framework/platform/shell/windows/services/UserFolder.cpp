/*
 * Finds the folder for application data, creating it if need be, with the current directory as
 * fallback, and makes single folders.
 */
#include "framework/platform/shell/UserFolder.h"

#include <direct.h>
#include <shlobj.h>

std::string systemUserDataFolder() {
    char folder[MAX_PATH];
    HRESULT result = SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder);
    return result == S_OK ? folder : ".";
}

void createFolder(const char *path) {
    _mkdir(path);
}
