/*
 * Describes the editable properties of blocks as a table. Each row has a function that formats its
 * text and either a click that changes the block or a DraggedNumber, which ties a number in the
 * block to the view's flag for dragging it. The view draws, hits and drags whatever
 * inspectorRowsOf hands it, so a new property needs an entry here rather than new code there.
 */
#include "game/editor/InspectorRows.h"

#include "game/model/AuthoringLimits.h"

#include <algorithm>

namespace {

using View = LevelEditorInspectorView;

// Turns a pointer to a member into a plain function of the type that DraggedNumber::in wants. The
// field number goes unused, as such a row has a single number.
template <int Block::*member>
int &memberOf(Block &block, unsigned) {
    return block.*member;
}

int &listedIDOf(Block &block, unsigned field) {
    return block.switchIDs[field];
}

// A listed ID of 0 is an unused one.
constexpr DraggedNumber LISTED_ID = {&View::draggingIDs, listedIDOf, 0, BLOCK_ID_MAX};
// The three kinds of ID can share one dragging flag because they belong to different block types,
// and the inspector shows one block at a time. Unlike a listed ID, this one and the teleport's
// start at 1, so a drag can't set them to 0.
constexpr DraggedNumber SWITCH_ID = {&View::draggingIDs, memberOf<&Block::switchID>, 1, BLOCK_ID_MAX};
constexpr DraggedNumber TELEPORT_ID = {&View::draggingIDs, memberOf<&Block::teleportID>, 1, BLOCK_ID_MAX};
// The limits count steps, not stored units: a drag to 3 steps stores 3 * BLOCK_SPEED_STEP.
constexpr DraggedNumber SPEED = {&View::draggingSpeed, memberOf<&Block::speed>, 0, BLOCK_SPEED_STEPS_MAX,
                                 BLOCK_SPEED_STEP};
// The step size of 1 is spelled out only to reach the last value, which makes the periods and the
// delay round down.
constexpr DraggedNumber DELAY = {&View::draggingDelay, memberOf<&Block::initialDelay>, 0, PHASING_SECONDS_MAX, 1, true};
constexpr DraggedNumber ON_PERIOD = {
    &View::draggingOnPeriod, memberOf<&Block::onPeriod>, 0, PHASING_SECONDS_MAX, 1, true};
constexpr DraggedNumber OFF_PERIOD = {
    &View::draggingOffPeriod, memberOf<&Block::offPeriod>, 0, PHASING_SECONDS_MAX, 1, true};

Label describeInitially(bool on) {
    return formatLabel("Initially on: %s", on ? "YES" : "NO");
}

Label describeDirection(const Block &block, unsigned) {
    // Indexed by the block's direction, so the names must keep the order of the Direction values.
    constexpr const char *NAMES[DIRECTION_COUNT] = {"LEFT", "RIGHT", "UP", "DOWN"};
    return formatLabel("Direction: %s", NAMES[block.direction]);
}

// Steps through the directions in the order of the names above, and the remainder brings DOWN back
// to LEFT.
void turn(Block &block) {
    block.direction = static_cast<Direction>((block.direction + 1) % DIRECTION_COUNT);
}

// The stored speed is a whole number of fractions of BLOCK_SPEED_ONE, so half of that constant
// reads as 0.500.
Label describeSpeed(const Block &block, unsigned) {
    return formatLabel("Speed: %.3f", static_cast<double>(block.speed) / BLOCK_SPEED_ONE);
}

// In the order of BlockType.
// clang-format off
constexpr InspectorRow ROWS[] = {
    {BLOCK_TYPE_SWITCHABLE, 0, [](const Block &block, unsigned) { return describeInitially(block.switchedOn); },
        [](Block &block) { block.switchedOn = !block.switchedOn; }},
    {BLOCK_TYPE_SWITCHABLE, 1, [](const Block &, unsigned) { return Label{"Switch IDs:"}; }},
    {BLOCK_TYPE_SWITCHABLE, 2, [](const Block &block, unsigned id) { return formatLabel("%u", block.switchIDs[id]); },
        nullptr, &LISTED_ID, SWITCH_ID_COUNT},

    {BLOCK_TYPE_MOVING, 0, describeDirection, turn},
    {BLOCK_TYPE_MOVING, 1, describeSpeed, nullptr, &SPEED},

    {BLOCK_TYPE_PHASING, 0, [](const Block &block, unsigned) { return describeInitially(block.initiallyOn); },
        [](Block &block) { block.initiallyOn = !block.initiallyOn; }},
    {BLOCK_TYPE_PHASING, 1,
        [](const Block &block, unsigned) { return formatLabel("Initial delay: %d", block.initialDelay); },
        nullptr, &DELAY},
    {BLOCK_TYPE_PHASING, 2, [](const Block &block, unsigned) { return formatLabel("On period: %d", block.onPeriod); },
        nullptr, &ON_PERIOD},
    {BLOCK_TYPE_PHASING, 3, [](const Block &block, unsigned) { return formatLabel("Off period: %d", block.offPeriod); },
        nullptr, &OFF_PERIOD},

    {BLOCK_TYPE_SWITCH, 0, [](const Block &block, unsigned) { return formatLabel("Switch ID: %u", block.switchID); },
        nullptr, &SWITCH_ID},

    {BLOCK_TYPE_TELEPORT, 0,
        [](const Block &block, unsigned) { return formatLabel("Teleport ID: %u", block.teleportID); },
        nullptr, &TELEPORT_ID},
};
// clang-format on
static_assert(std::ranges::is_sorted(ROWS, {}, &InspectorRow::kind));

} // namespace

std::span<const InspectorRow> inspectorRowsOf(const Block *block) {
    if (block == nullptr) {
        return {};
    }
    // The two searches mark the start and the end of the type's run of rows, which works only
    // while the table is sorted. For a type without rows they meet at the same place and the span
    // is empty.
    return {std::ranges::lower_bound(ROWS, block->type, {}, &InspectorRow::kind),
            std::ranges::upper_bound(ROWS, block->type, {}, &InspectorRow::kind)};
}
