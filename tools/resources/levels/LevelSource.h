#pragma once

#include "game/model/LevelModel.h"
#include "tools/resources/Source.h"

// Reads one level, written as assets/levels/README.md describes. The caller owns the result, which is never null, but
// worth nothing after a mistake.
LevelModel *createLevelFromSource(const std::string &file, std::string_view text, Mistakes &mistakes);
