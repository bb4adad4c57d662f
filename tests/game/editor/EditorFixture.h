#pragma once

#include "game/editor/LevelEditorScreen.h"
#include "game/editor/LevelMenu.h"
#include "tests/support/scripted/game/ScriptedGame.h"

#include <gtest/gtest.h>

struct Spot {
    int x, y;
};

constexpr Spot WATER_LEVEL_LABEL = {540, 268};
constexpr Spot WATER_SPEED_LABEL = {540, 288};
constexpr PixelRect WARNING_AREA = {512, 640, 298, 356};

constexpr Spot onTile(int col, int row) {
    return {col * TILE_SIZE + 8, row * TILE_SIZE + 8};
}

// Lines count from 0, and columns are those of a switchable block's IDs.
constexpr Spot onInspectorLine(int line, int column = 0) {
    return {520 + 20 * column, 112 + 16 * line};
}

// The running game with the editor open on a saved set of three new levels, worked by mouse and keys.
class EditorFixture : public testing::Test {
protected:
    EditorFixture();

    // Adds a set of new levels, numbered from 1 in their `reserved` word, and opens it.
    void openNewSet(unsigned levelCount);
    void openSelectedSet();

    void click(Spot spot) { game.click(spot.x, spot.y); }
    void hold(Spot spot, unsigned button = MOUSE_BUTTON_LEFT) { game.mouseDown(spot.x, spot.y, button); }
    void moveTo(Spot spot) { game.moveMouse(spot.x, spot.y); }
    void release(Spot spot) { game.mouseUp(spot.x, spot.y); }
    void drag(Spot from, Spot to);
    void dragUp(Spot from, int pixels) { drag(from, {from.x, from.y - pixels}); }

    // Clicks the palette's entry for a block type, an item or a tool.
    void pick(uint32_t value);
    void choose(LevelEditorMenuItem item) { click({576, 366 + 16 * static_cast<int>(item)}); }
    // Gives the answer with the keys.
    void answer(Answer answer);

    LevelModel &level() const { return *editedLevel(editor); }
    Block &blockAt(int col, int row) const { return level().blocks[cellIndex(col, row)]; }
    bool &isDirty() const { return game.session()->editorDirty; }

    // The top left tiles, with "/" between rows: "#" for stone, "H" for a ladder, "?" for another block, "." for none,
    // and "k", "h" or "g" for a powerup, which hides its tile's block.
    std::string picture(int columnCount, int rowCount) const;
    // The levels of openNewSet in their present order, as "123"; "+" is one added since.
    std::string levelOrder() const;

    std::string savedPath() const;
    std::string workingBytes() const;

    // Paints only if the game has asked to, as the real window does.
    bool shows(ColorRGBA color, PixelRect area);

    ScriptedGame game;
    LevelEditorScreen *editor;
};
