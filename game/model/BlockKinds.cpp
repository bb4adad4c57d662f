/*
 * Finds the name and sprite of a block type in a table indexed by the type's value, with one
 * shared entry for values outside the table.
 */
#include "game/model/BlockKinds.h"

#include <iterator>

namespace {

// In the order of BlockType.
constexpr BlockKind BLOCK_KINDS[] = {
    {"", nullptr},
    {"Stone block", "stoneblock"},
    {"Blue sponge", "blueblock"},
    {"Yellow sponge", "yellowblock"},
    {"Crumbling block", "crumblingblock"},
    {"Switchable block", "switchableblock"},
    {"Deadly block", "deadlyblock"},
    {"Moving block", "movingblock"},
    {"Floating block", "woodblock"},
    {"Phasing block", "phasingblock"},
    {"Locked block", "lockedblock"},
    {"Ladder", "ladder"},
    {"Switch", "switch"},
    {"Pushable block", "boulder"},
    {"Trampoline", "trampoline"},
    {"Teleport", "teleport"},
    {"Fire", "fireblock"},
    {"Ice block", "iceblock"},
    {"Sand block", "sandblock"},
    {"Sticky block", "stickyblock"},
    {"Falling block", "fallingblock"},
};
// Catches an entry too many or too few, but not two in the wrong order.
static_assert(std::size(BLOCK_KINDS) == BLOCK_TYPE_COUNT);

constexpr BlockKind UNKNOWN_KIND = {"[unknown]", "stoneblock"};

} // namespace

const BlockKind &blockKindOf(BlockType type) {
    // Level files may hold types beyond the table, so both ends are tested before indexing: 20 is
    // the last type with its own entry, and 21 gets UNKNOWN_KIND.
    return type >= 0 && type < BLOCK_TYPE_COUNT ? BLOCK_KINDS[type] : UNKNOWN_KIND;
}
