#include "framework/core/utilities/FileSystem.h"

#include "framework/core/utilities/ScopeGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace {

int errnoOfLastError() {
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EINVAL;
    }
}

std::nullopt_t failWith(int error) {
    errno = error;
    return std::nullopt;
}

bool hasAttribute(const char *path, DWORD attribute) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute) != 0;
}

std::optional<std::string> finalPath(HANDLE file) {
    char path[MAX_PATH * 4];
    DWORD length = GetFinalPathNameByHandleA(file, path, sizeof(path), FILE_NAME_NORMALIZED);
    if (length == 0 || length >= sizeof(path)) {
        return failWith(length == 0 ? errnoOfLastError() : ENAMETOOLONG);
    }
    return path;
}

int createExclusively(const char *path, int flags) {
    return _open(path, flags | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

} // namespace

int FileSystem_openToRead(const char *path) {
    const int descriptor = _open(path, _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        return -1;
    }
    struct _stat64 status;
    const int error = _fstat64(descriptor, &status) != 0 ? errno : (status.st_mode & _S_IFMT) == _S_IFREG ? 0 : EINVAL;
    if (error == 0) {
        return descriptor;
    }
    _close(descriptor);
    errno = error;
    return -1;
}

std::optional<std::string> FileSystem_saveTarget(const char *path) {
    if (hasAttribute(path, FILE_ATTRIBUTE_DIRECTORY)) {
        return failWith(EISDIR);
    }
    bool isLink = hasAttribute(path, FILE_ATTRIBUTE_REPARSE_POINT);
    HANDLE file =
        CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        int error = errnoOfLastError();
        return error == ENOENT && !isLink ? std::optional<std::string>(path) : failWith(error);
    }
    ScopeGuard closer([file] { CloseHandle(file); });
    if (GetFileType(file) != FILE_TYPE_DISK) {
        return failWith(EINVAL);
    }
    return isLink ? finalPath(file) : path;
}

int FileSystem_createDraft(const char *path) {
    // Each turn either makes the draft or finds one in the way; a few are enough unless other saves keep coming.
    for (int turn = 0; turn < 4; turn++) {
        const int descriptor = createExclusively(path, _O_WRONLY);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
        if (hasAttribute(path, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
            errno = EEXIST;
            return -1;
        }
        // A running save keeps its draft open, and the C runtime opens no file that may be deleted while it is open.
        if (!DeleteFileA(path) && GetLastError() != ERROR_FILE_NOT_FOUND) {
            errno = GetLastError() == ERROR_SHARING_VIOLATION ? EBUSY : errnoOfLastError();
            return -1;
        }
    }
    errno = EBUSY;
    return -1;
}

int FileSystem_createTemporary(char *pathTemplate) {
    return _mktemp(pathTemplate) != nullptr ? createExclusively(pathTemplate, _O_RDWR | _O_SHORT_LIVED) : -1;
}

bool FileSystem_flush(int descriptor) {
    return _commit(descriptor) == 0;
}

bool FileSystem_replace(int draft, const char *draftPath, const char *target) {
    // An open file cannot be moved.
    int error = _close(draft) == 0 ? 0 : errno;
    if (error == 0 && !MoveFileExA(draftPath, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = errnoOfLastError();
    }
    if (error != 0) {
        remove(draftPath);
        errno = error;
    }
    return error == 0;
}

void FileSystem_discard(int draft, const char *draftPath) {
    _close(draft);
    remove(draftPath);
}
