#pragma once

#include <cstddef>

// The whole file in a buffer that the caller frees, not terminated. An empty file gives a buffer too.
// A file that cannot be read, is no regular file (a folder, a named pipe, a device) or holds 2 GiB or more, gives null
// and the length 0.
void *readFileSimple(const char *filePath, size_t *outFileLength);

// Replaces the file in one step, once the new bytes are on the disk: whatever happens, the file is the old one or the
// new one. A symbolic link is written through; a folder or a device is refused. On failure errno says why.
// The new bytes go first to a draft, whose path is the file's with SAVE_DRAFT_ENDING after it. A save that is killed
// leaves its draft behind, and the next save of the same file removes it. While another save of the file is running a
// save fails with EBUSY, and when what has the draft's name is no regular file with EEXIST, leaving it alone.
bool writeFileSimple(const char *filePath, const void *contents, size_t length);

// Named for the game, since a draft may lie in a folder that other programs share, and no file of theirs may be taken
// for one. It makes a draft's path longer than its file's, and so must fit wherever the file's path has to.
constexpr char SAVE_DRAFT_ENDING[] = ".drenchfall-draft";

// All of standard input in a buffer that the caller frees, not terminated.
void *readStdinSimple(size_t *outLength);

// Creates a file in the folder named by TMPDIR, TEMPDIR, TEMP or TMP, from a name that ends in XXXXXX. The caller
// closes `*outFD`; the path lives until the autorelease pool is emptied. Null on failure.
const char *temporaryFilePath(const char *fileNameTemplate, int *outFD);
