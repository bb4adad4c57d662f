/*
 * Tests the panel that shows and edits the fields of one block. That block is either the template
 * that the pencil paints or a placed block picked with the select tool; only changes to the second
 * make the set dirty. Values follow vertical drags of 8 pixels a step, while switches and
 * directions change by a click. The panel points straight into the level's blocks, so it must let
 * go when that level leaves the screen.
 */
#include "game/editor/InspectorRows.h"
#include "tests/game/editor/EditorFixture.h"

namespace {

constexpr PixelRect PANEL = {512, 640, 80, 168};

struct Inspector : EditorFixture {
    // Leaves a saved block of the kind selected in the top left tile.
    void selectNew(BlockType type) {
        pick(type);
        pick(LEVEL_EDITOR_TOOL_PENCIL);
        click(onTile(0, 0));
        choose(LEVEL_EDITOR_MENU_SAVE);
        pick(LEVEL_EDITOR_TOOL_SELECT);
        click(onTile(0, 0));
    }
};

} // namespace

TEST_F(Inspector, NumbersFollowADragInStepsBetweenTheirLimits) {
    // The cases hold references into the template, so each one reads the live value after its pick
    // and during its drag.
    const Block &block = editor->blockToPlace;
    const struct {
        BlockType type;
        Spot spot;
        const int &value;
        std::vector<std::pair<int, int>> valueByRise;
    } cases[] = {
        {BLOCK_TYPE_SWITCH, onInspectorLine(0), block.switchID, {{3, 1}, {4, 2}, {900, 15}, {-900, 1}}},
        {BLOCK_TYPE_TELEPORT, onInspectorLine(0), block.teleportID, {{16, 3}, {900, 15}, {-900, 1}}},
        {BLOCK_TYPE_SWITCHABLE, onInspectorLine(2), block.switchIDs[0], {{8, 2}, {900, 15}, {-900, 0}}},
        {BLOCK_TYPE_SWITCHABLE, onInspectorLine(3, 5), block.switchIDs[11], {{1, 0}, {56, 7}}},
        {BLOCK_TYPE_SWITCHABLE, {556, 152}, block.switchIDs[1], {{8, 1}}}, // a corner that four IDs share
        {BLOCK_TYPE_SWITCHABLE, {560, 136}, block.switchIDs[2], {{8, 1}}}, // the edge of the heading
        {BLOCK_TYPE_MOVING, onInspectorLine(1), block.speed, {{3, 0x10000}, {4, 0x12000}, {900, 0x3E000}, {-900, 0}}},
        {BLOCK_TYPE_PHASING, onInspectorLine(1), block.initialDelay, {{7, 0}, {8, 1}, {900, 30}, {-900, 0}}},
        {BLOCK_TYPE_PHASING, onInspectorLine(2), block.onPeriod, {{7, 1}, {8, 2}, {900, 30}, {-900, 0}}},
        {BLOCK_TYPE_PHASING, onInspectorLine(3), block.offPeriod, {{7, 1}, {8, 2}, {900, 30}, {-900, 0}}},
    };
    for (const auto &[type, spot, value, valueByRise] : cases) {
        pick(type);
        hold(spot);
        for (auto [rise, expected] : valueByRise) {
            // Every rise counts from where the button went down, not from the last position. A
            // switch ID starts at 1 and changes at the fourth pixel, and 900 pixels up or down run
            // into its limits of 15 and 1. The pointer is at x = 0, outside the panel, since only
            // the height matters.
            moveTo({0, spot.y - rise});
            EXPECT_EQ(value, expected) << "type " << type << " at y " << spot.y << ", raised by " << rise;
        }
        release(spot);
    }
    EXPECT_FALSE(isDirty()); // the template is no part of the set
}

TEST_F(Inspector, EachLineShowsTheValueThatItChanges) {
    const std::pair<BlockType, const char *> panels[] = {
        {BLOCK_TYPE_SWITCHABLE, "Initially on: NO/Switch IDs:/4/0/0/0/0/0/4/0/0/0/0/0/"},
        {BLOCK_TYPE_MOVING, "Direction: UP/Speed: 1.250/"},
        {BLOCK_TYPE_PHASING, "Initially on: NO/Initial delay: 2/On period: 4/Off period: 5/"},
        {BLOCK_TYPE_SWITCH, "Switch ID: 2/"},
        {BLOCK_TYPE_TELEPORT, "Teleport ID: 2/"},
        {BLOCK_TYPE_ICE, ""},
    };
    for (const auto &[type, expected] : panels) {
        pick(type);
        for (int line = 0; line < 4; line++) {
            // Each line gets a different rise, so a value shown on the wrong line would stand out.
            // The on period starts at 1 and rises 24 pixels, three steps, to 4.
            dragUp(onInspectorLine(line), 8 * (line + 1));
        }
        std::string shown;
        for (const InspectorRow &row : inspectorRowsOf(editor->inspector->block)) {
            for (unsigned field = 0; field < row.fieldCount; field++) {
                shown += std::string(row.describe(*editor->inspector->block, field).text) + '/';
            }
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Inspector, OnlyTheDraggedValueIsRed) {
    pick(BLOCK_TYPE_SWITCHABLE);
    hold(onInspectorLine(3, 2));
    EXPECT_TRUE(shows(COLOR_RED, {556, 576, 152, 168}));
    for (PixelRect elsewhere : {PixelRect{512, 640, 80, 152}, {512, 556, 152, 168}, {576, 640, 152, 168}}) {
        EXPECT_FALSE(shows(COLOR_RED, elsewhere));
    }
    release(onInspectorLine(3, 2));
    EXPECT_FALSE(shows(COLOR_RED, PANEL));
}

TEST_F(Inspector, AClickChangesAPlacedBlockAndMarksTheSet) {
    selectNew(BLOCK_TYPE_SWITCHABLE);
    click(onInspectorLine(1)); // only a heading
    EXPECT_FALSE(isDirty());
    click(onInspectorLine(0));
    EXPECT_FALSE(blockAt(0, 0).switchedOn);
    EXPECT_TRUE(isDirty());

    selectNew(BLOCK_TYPE_PHASING);
    click(onInspectorLine(0));
    EXPECT_FALSE(blockAt(0, 0).initiallyOn);

    selectNew(BLOCK_TYPE_MOVING);
    // Each click moves on by one direction.
    for (Direction next : {DIRECTION_UP, DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT}) {
        click(onInspectorLine(0));
        EXPECT_EQ(blockAt(0, 0).direction, next);
    }
}

TEST_F(Inspector, ThePencilPaintsTheBlockAsItWasWhenSelected) {
    selectNew(BLOCK_TYPE_TELEPORT);
    // 32 pixels are four steps, so the ID goes from 1 to 5. The next click selects the block again
    // and copies it to the template, before the last drag raises only the placed block to 6.
    dragUp(onInspectorLine(0), 32);
    click(onTile(0, 0));
    dragUp(onInspectorLine(0), 8);
    pick(LEVEL_EDITOR_TOOL_PENCIL);
    click(onTile(5, 5));
    EXPECT_EQ(blockAt(0, 0).teleportID, 6);
    EXPECT_EQ(blockAt(5, 5).teleportID, 5);
}

TEST_F(Inspector, SelectingRedrawsThePanel) {
    pick(LEVEL_EDITOR_TOOL_SELECT);
    // Black comes and goes with the selection: present with none, absent for an empty tile,
    // present again for the floor block. Each click must therefore repaint the panel.
    EXPECT_TRUE(shows(COLOR_BLACK, PANEL));
    click(onTile(0, 0));
    EXPECT_FALSE(shows(COLOR_BLACK, PANEL));
    click(onTile(0, 29));
    EXPECT_TRUE(shows(COLOR_BLACK, PANEL));
    EXPECT_FALSE(isDirty());

    click(onTile(0, 0));
    pick(LEVEL_EDITOR_TOOL_PENCIL);
    EXPECT_EQ(editor->inspector->block, &editor->blockToPlace);
}

TEST_F(Inspector, LetsGoOfABlockWhoseLevelIsNoLongerShown) {
    // The changes run one after another on the same editor. Adding a level makes the set dirty and
    // leaves more than one, which the delete and the revert need.
    const std::function<void()> changes[] = {
        [this] {
            click({636, 366});
        },
        [this] { choose(LEVEL_EDITOR_MENU_ADD_LEVEL); },
        [this] { choose(LEVEL_EDITOR_MENU_DELETE_LEVEL), answer(ANSWER_YES); },
        [this] { choose(LEVEL_EDITOR_MENU_REVERT), answer(ANSWER_YES); },
        [this] { openSelectedSet(); },
    };
    pick(LEVEL_EDITOR_TOOL_SELECT);
    for (const auto &change : changes) {
        click(onTile(0, 29));
        ASSERT_EQ(editor->inspector->block, &blockAt(0, 29));
        change();
        // A pointer kept here would refer to a block that is out of sight or already freed.
        EXPECT_EQ(editor->inspector->block, nullptr);
    }
}

TEST_F(Inspector, ClosingTheWindowInTheMiddleOfTheOnlyChangeStillAsks) {
    selectNew(BLOCK_TYPE_SWITCH);
    hold(onInspectorLine(0));
    // From y = 112 to 96 is two steps, so the ID is 3. The drag has not ended, yet it must count
    // as an unsaved change.
    moveTo({520, 96});
    game.requestClose();
    ASSERT_FALSE(game.hasEnded());
    // The question has ended the drag, so this move must not change the ID.
    moveTo({520, 0});
    EXPECT_EQ(editor->confirmation, LEVEL_EDITOR_CONFIRMATION_SAVE_BEFORE_QUIT);
    EXPECT_EQ(blockAt(0, 0).switchID, 3);
}
