#include "framework/core/utilities/FileSystem.h"

#include "framework/core/utilities/ScopeGuard.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Unlike realpath, this also follows a link whose file does not exist yet. The caller has ruled out a loop.
std::string followLinks(std::string path) {
    char link[PATH_MAX];
    for (ssize_t length; (length = readlink(path.c_str(), link, sizeof(link))) > 0;) {
        path.resize(link[0] == '/' ? 0 : path.rfind('/') + 1);
        path.append(link, length);
    }
    return path;
}

// Whether the path names the descriptor's file, itself and not through a link.
bool isAt(int descriptor, const char *path) {
    struct stat opened, named;
    return fstat(descriptor, &opened) == 0 && lstat(path, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Removes a draft that no running save holds, or fails with errno set: ENOENT when the draft has gone already.
bool removeLeftover(const char *path) {
    const int descriptor = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ELOOP || errno == ENXIO) { // a symbolic link, or a socket
            errno = EEXIST;
        }
        return false;
    }
    ScopeGuard closer([descriptor] { close(descriptor); });
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = EEXIST;
        return false;
    }
    // Where the file system has no locks, no save can be told from a leftover, and a leftover must not stay for ever.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        errno = EBUSY;
        return false;
    }
    // Its save may have moved it into place, or another removed it, since it was opened.
    if (!isAt(descriptor, path)) {
        errno = ENOENT;
        return false;
    }
    return unlink(path) == 0; // while the lock is held, so that no save makes it its own meanwhile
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

int FileSystem_createDraft(const char *path) {
    // Each turn either makes the draft or finds one in the way; a few are enough unless other saves keep coming.
    for (int turn = 0; turn < 4; turn++) {
        const int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, DEFFILEMODE);
        if (descriptor >= 0) {
            // Held until the draft is moved or removed: a draft that nobody holds is a leftover. A file system without
            // locks saves as well, only without that guard.
            if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
                return descriptor;
            }
            // Another save has taken it for a leftover before it could be locked, and is removing it.
            close(descriptor);
            errno = EBUSY;
            return -1;
        }
        if (errno != EEXIST || (!removeLeftover(path) && errno != ENOENT)) {
            return -1;
        }
    }
    errno = EBUSY;
    return -1;
}

int FileSystem_createTemporary(char *pathTemplate) {
    return mkstemp(pathTemplate);
}

bool FileSystem_flush(int descriptor) {
    return fsync(descriptor) == 0;
}

bool FileSystem_replace(int draft, const char *draftPath, const char *target) {
    // Not every file system has permissions, so keeping them is no condition of success.
    struct stat old;
    if (stat(target, &old) == 0) {
        fchmod(draft, old.st_mode & ACCESSPERMS);
    }
    // Another save can take a draft for a leftover in the moment between its making and its locking, and then puts
    // its own in its place: that one is not to be moved.
    if (!isAt(draft, draftPath)) {
        close(draft);
        errno = EBUSY;
        return false;
    }
    if (rename(draftPath, target) != 0) {
        const int error = errno;
        FileSystem_discard(draft, draftPath);
        errno = error;
        return false;
    }
    close(draft); // its bytes are on the disk already
    return true;
}

void FileSystem_discard(int draft, const char *draftPath) {
    if (isAt(draft, draftPath)) {
        unlink(draftPath);
    }
    close(draft);
}
