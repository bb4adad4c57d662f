/*
 * Reads and writes whole files, collects standard input and creates temporary files, on top of the
 * steps that differ between systems. Reading measures the file first and then expects exactly that
 * many bytes. Writing goes through a draft: find the real target, create the draft, write and
 * flush it, and only then put it in the target's place. An error before that last step discards
 * the draft and leaves the target untouched.
 */
#include "framework/core/utilities/FileIO.h"

#include "framework/core/object/AutoFreePool.h"
#include "framework/core/utilities/FileSystem.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/ScopeGuard.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void *readWholeFile(const char *filePath, size_t &length) {
    const int descriptor = FileSystem_openToRead(filePath);
    FILE *file = descriptor >= 0 ? fdopen(descriptor, "rb") : nullptr;
    if (file == nullptr) {
        // The stream takes over the descriptor only when fdopen succeeds; until then it has to be
        // closed here.
        if (descriptor >= 0) {
            close(descriptor);
        }
        return nullptr;
    }
    ScopeGuard closer([file] { fclose(file); });

    int64_t size = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
    if (size < 0 || size > INT32_MAX) {
        return nullptr;
    }
    rewind(file);
    auto byteCount = static_cast<size_t>(size);
    // Asks for at least one byte, because malloc may return null for a size of 0 and an empty file
    // would then look like a failure.
    void *contents = malloc(std::max<size_t>(byteCount, 1));
    if (contents == nullptr || fread(contents, 1, byteCount, file) != byteCount) {
        free(contents);
        return nullptr;
    }
    // Set only on success, so the caller's initial 0 stands after a failure.
    length = byteCount;
    return contents;
}

// Beside the target and named after it, so that a save that was killed leaves at most one for each file, which the
// next save of that file removes.
std::string draftPathOf(const std::string &target) {
    return target + SAVE_DRAFT_ENDING;
}

bool writeAll(int descriptor, const char *bytes, size_t length) {
    while (length > 0) {
        // One call may write less than it was asked to, so the loop goes on from where it stopped.
        // Each request is capped to fit a signed 32-bit count.
        ssize_t written = write(descriptor, bytes, static_cast<unsigned>(std::min<size_t>(length, INT32_MAX)));
        if (written > 0) {
            bytes += written;
            length -= written;
        } else if (written == 0) {
            // A write of nothing sets no error of its own, and the caller promises a reason in
            // errno.
            errno = ENOSPC;
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

const char *temporaryFolder() {
    for (const char *variable : {"TMPDIR", "TEMPDIR", "TEMP", "TMP"}) {
        if (const char *folder = getenv(variable)) {
            return folder;
        }
    }
    return nullptr;
}

} // namespace

void *readFileSimple(const char *filePath, size_t *outFileLength) {
    size_t length = 0;
    void *contents = readWholeFile(filePath, length);
    if (outFileLength != nullptr) {
        *outFileLength = length;
    }
    return contents;
}

bool writeFileSimple(const char *filePath, const void *contents, size_t length) {
    std::optional<std::string> target = FileSystem_saveTarget(filePath);
    if (!target) {
        return false;
    }
    const std::string draft = draftPathOf(*target);
    const int descriptor = FileSystem_createDraft(draft.c_str());
    if (descriptor < 0) {
        return false;
    }
    if (!writeAll(descriptor, static_cast<const char *>(contents), length) || !FileSystem_flush(descriptor)) {
        // Closing and removing the draft may change errno, so the reason for the failure is kept
        // across it.
        const int error = errno;
        FileSystem_discard(descriptor, draft.c_str());
        errno = error;
        return false;
    }
    return FileSystem_replace(descriptor, draft.c_str(), target->c_str());
}

void *readStdinSimple(size_t *outLength) {
    char *bytes = nullptr;
    size_t length = 0;
    size_t allocatedSize = 1;
    // Allocated before the first character, so that empty input also gives a buffer.
    resizeList(bytes, allocatedSize);
    for (int byte = getchar(); byte != EOF; byte = getchar()) {
        appendToList(bytes, length, allocatedSize, static_cast<char>(byte));
    }
    if (outLength != nullptr) {
        *outLength = length;
    }
    return bytes;
}

const char *temporaryFilePath(const char *fileNameTemplate, int *outFD) {
    const char *folder = temporaryFolder();
    if (folder == nullptr) {
        return nullptr;
    }
    std::string path = std::string(folder) + "/" + fileNameTemplate;
    // The call may rewrite the string in place, so the path is copied only afterwards.
    int descriptor = FileSystem_createTemporary(path.data());
    if (descriptor < 0) {
        return nullptr;
    }
    if (outFD != nullptr) {
        *outFD = descriptor;
    } else {
        close(descriptor);
    }
    return static_cast<const char *>(AutoFreePool_add(strdup(path.c_str())));
}
