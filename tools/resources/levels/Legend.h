#pragma once

#include "game/model/LevelModel.h"
#include "tools/resources/Source.h"

#include <map>
#include <optional>

// What one character of a level's drawing puts on its tile.
struct Tile {
    Block block{};
    std::optional<PowerupType> powerup;
    bool isStart = false;
};

using Legend = std::map<char, Tile>;

// The characters that mean the same in every level.
Legend standardLegend();

// Adds the character that a line such as "g = gem on ladder" defines.
void readLegendLine(const SourceLine &line, Legend &legend);
