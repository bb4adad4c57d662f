#pragma once

#include "tools/replay/Attempt.h"

#include <cstdint>

constexpr uint32_t EMPTY_HASH = 2166136261;

// Carries a 32-bit FNV-1a hash on over more bytes.
uint32_t hashBytes(uint32_t hash, std::string_view bytes);

// The hash of every cell's type and, for a free-moving block, its x and y.
uint32_t hashBlocks(const LevelModel &level);

// "tick x y vx vy air keys hearts levelPoints waterLevel blocks sounds", with "-" for no sounds and no line end.
std::string traceLine(const Attempt &attempt, const std::string &sounds);

// "finished N", "died N" or "playing N", with N the ticks run.
std::string resultLine(const Attempt &attempt);
