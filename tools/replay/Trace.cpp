/*
 * Formats an attempt as a trace line or a result line. The level's blocks are condensed into one
 * hash, built byte by byte, so that a change in any hashed value is likely to show in a single
 * short field.
 */
#include "tools/replay/Trace.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

namespace {

constexpr uint32_t FNV_PRIME = 16777619;

uint32_t hashByte(uint32_t hash, uint32_t byte) {
    // The mask matters: a negative char arrives with its upper bits set, and hashFloat passes
    // shifted values that still carry higher bytes.
    return (hash ^ (byte & 0xFF)) * FNV_PRIME;
}

// Little-endian.
uint32_t hashFloat(uint32_t hash, float value) {
    // 1.0 has the bits 0x3F800000 and is hashed as 00, 00, 80, 3F, whatever the machine's byte
    // order.
    for (int shift = 0; shift < 32; shift += 8) {
        hash = hashByte(hash, std::bit_cast<uint32_t>(value) >> shift);
    }
    return hash;
}

} // namespace

uint32_t hashBytes(uint32_t hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash = hashByte(hash, byte);
    }
    return hash;
}

uint32_t hashBlocks(const LevelModel &level) {
    uint32_t hash = EMPTY_HASH;
    for (const Block &block : level.blocks) {
        hash = hashByte(hash, block.type);
        if (isFreeMoving(block.type)) {
            hash = hashFloat(hashFloat(hash, block.x), block.y);
        }
    }
    return hash;
}

std::string traceLine(const Attempt &attempt, const std::string &sounds) {
    const PlayerModel &player = attempt.player;
    char numbers[160];
    // Nine significant digits are enough to tell any two floats apart, so traces show even the
    // smallest difference.
    snprintf(numbers, sizeof(numbers), "%u %.9g %.9g %.9g %.9g %d %d %d %d %.9g %08" PRIx32 " ", attempt.tick, player.x,
             player.y, player.vx, player.vy, player.air, player.keys, player.hearts, player.levelPoints,
             attempt.level.waterLevel, hashBlocks(attempt.level));
    return numbers + (sounds.empty() ? "-" : sounds);
}

std::string resultLine(const Attempt &attempt) {
    constexpr const char *WORDS[] = {"playing ", "finished ", "died "}; // by PlayOutcome
    return WORDS[attempt.outcome] + std::to_string(attempt.tick);
}
