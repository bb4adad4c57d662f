#pragma once

// Where the player's files lie. A path that would be too long is never cut, since it would then name another file:
// there is no path instead.

#include <optional>
#include <string>
#include <string_view>

constexpr size_t PATH_LENGTH_MAX = 259; // Windows allows 260 with the terminator

std::optional<std::string> preferencesPath();

// A path in the player's folder that no file has yet, named after the title as nearly as Windows allows, with room for
// the draft of a save (FileIO.h). Names are the same on every system, so that the folder can move between them.
std::optional<std::string> unusedLevelSetPath(std::string_view title);
