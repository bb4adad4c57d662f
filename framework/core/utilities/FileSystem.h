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

// The length of the path's folder, with its last separator.
size_t FileSystem_folderLength(const std::string &path);

// These open a file that did not exist, in binary mode, and return its descriptor or -1.
int FileSystem_createNew(const char *path);
int FileSystem_createTemporary(char *pathTemplate);

bool FileSystem_flush(int descriptor);

// Moves `source` over `target` in one step.
bool FileSystem_replace(const char *source, const char *target);
