#pragma once

// The steps of FileIO that each system takes its own way. All of them set errno when they fail.

#include <optional>
#include <string>

// Opens a file to read, in binary mode, and returns its descriptor or -1. Anything but a regular file is refused, and
// a named pipe without a writer is not waited for.
int FileSystem_openToRead(const char *path);

// The path of the file that saving to `path` should replace or create, with symbolic links followed.
// Fails for a file that is read-only or not a regular one.
std::optional<std::string> FileSystem_saveTarget(const char *path);

// Creates the draft of a save, to write in binary mode, and returns its descriptor or -1. A draft that a save which
// has ended left there is removed first. One that a running save holds fails with EBUSY, and whatever is there that
// is not a regular file with EEXIST; neither is touched.
int FileSystem_createDraft(const char *path);

// Opens a file that did not exist, in binary mode, and returns its descriptor or -1.
int FileSystem_createTemporary(char *pathTemplate);

bool FileSystem_flush(int descriptor);

// Moves the draft over `target` in one step, and closes it. On failure the draft is removed.
bool FileSystem_replace(int draft, const char *draftPath, const char *target);

// Closes the draft and removes it.
void FileSystem_discard(int draft, const char *draftPath);
