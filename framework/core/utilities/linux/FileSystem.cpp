#include "framework/core/utilities/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Unlike realpath, this also follows a link whose file does not exist yet. The caller has ruled out a loop.
std::string followLinks(std::string path) {
    char link[PATH_MAX];
    for (ssize_t length; (length = readlink(path.c_str(), link, sizeof(link))) > 0;) {
        path.resize(link[0] == '/' ? 0 : FileSystem_folderLength(path));
        path.append(link, length);
    }
    return path;
}

bool isReplaceable(const char *path) {
    struct stat status;
    if (stat(path, &status) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    return access(path, W_OK) == 0;
}

} // namespace

int FileSystem_openToRead(const char *path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer. Reading a regular file never waits anyway.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status;
    const int error = fstat(descriptor, &status) != 0 ? errno
                      : S_ISREG(status.st_mode)       ? 0
                      : S_ISDIR(status.st_mode)       ? EISDIR
                                                      : EINVAL;
    if (error == 0) {
        return descriptor;
    }
    close(descriptor);
    errno = error;
    return -1;
}

std::optional<std::string> FileSystem_saveTarget(const char *path) {
    if (!isReplaceable(path)) {
        return std::nullopt;
    }
    return followLinks(path);
}

size_t FileSystem_folderLength(const std::string &path) {
    return path.rfind('/') + 1;
}

int FileSystem_createNew(const char *path) {
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
}

int FileSystem_createTemporary(char *pathTemplate) {
    return mkstemp(pathTemplate);
}

bool FileSystem_flush(int descriptor) {
    return fsync(descriptor) == 0;
}

bool FileSystem_replace(const char *source, const char *target) {
    // Not every file system has permissions, so keeping them is no condition of success.
    struct stat old;
    if (stat(target, &old) == 0) {
        chmod(source, old.st_mode & ACCESSPERMS);
    }
    return rename(source, target) == 0;
}
