#pragma once

#include <string>

// The per-user application-data folder: APPDATA when that is set, otherwise the system's own (on Linux the XDG data
// folder), which is created when missing. Needs no window.
std::string userDataFolder();

// Each system supplies these two.
std::string systemUserDataFolder();
// Makes the last element of the path only, and says nothing when it cannot.
void createFolder(const char *path);
