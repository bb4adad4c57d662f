/*
 * Works the level editor as a user would, by clicks at fixed positions and by keys, and turns its
 * state into short strings for comparison. The constructor starts the game, finds the editor and
 * opens a set of three levels, so each test begins with a saved set on screen.
 */
#include "tests/game/editor/EditorFixture.h"

#include "tests/game/model/support/LevelSetBytes.h"

#include <algorithm>

namespace {

// The palette's values in drawing order, seven to a row.
constexpr uint32_t PALETTE[] = {1,  11, 2, 3,  10, 21, 100, 6, 15, 12, 5,  4,  22, 101,
                                20, 13, 8, 17, 16, 23, 102, 7, 9,  14, 18, 19, 24, 103};

char letterOf(BlockType type) {
    switch (type) {
    case BLOCK_TYPE_EMPTY:
        return '.';
    case BLOCK_TYPE_STONE:
        return '#';
    case BLOCK_TYPE_LADDER:
        return 'H';
    default:
        return '?';
    }
}

} // namespace

EditorFixture::EditorFixture() {
    game.start();
    editor = game.screen<LevelEditorScreen>(SCREEN_LEVEL_EDITOR);
    openNewSet(3);
}

void EditorFixture::openNewSet(unsigned levelCount) {
    std::vector<LevelModel> levels(levelCount);
    for (int number = 0; LevelModel & newLevel : levels) {
        LevelModel_init(&newLevel);
        // Numbered after LevelModel_init, which could otherwise overwrite the number. levelOrder
        // reads it back.
        newLevel.reserved = ++number;
    }
    game.addLevelSet(levels);
    openSelectedSet();
}

void EditorFixture::openSelectedSet() {
    // Going by way of the main menu makes the editor open afresh even if it is already showing,
    // and so load the selected set.
    ScreenManager_setScreen(Target_screenManager(), game.screen<Screen>(SCREEN_MAIN_MENU));
    ScreenManager_setScreen(Target_screenManager(), editor);
}

void EditorFixture::drag(Spot from, Spot to) {
    hold(from);
    release(to);
}

void EditorFixture::pick(uint32_t value) {
    // The value 6 is entry 7, so the click goes to column 0 of row 1, at (522, 28). A value
    // missing from PALETTE would give entry 28 and a click below the last row.
    const auto entry = static_cast<int>(std::ranges::find(PALETTE, value) - PALETTE);
    click({522 + entry % 7 * 18, 10 + entry / 7 * 18});
}

void EditorFixture::answer(Answer answer) {
    // Two steps are enough to reach any of three answers. A failed assertion returns from this
    // helper only, not from the test that called it.
    for (int step = 0; step < 2 && editor->confirmationSelection != answer; step++) {
        game.press(KEY_CODE_RIGHT_ARROW);
    }
    ASSERT_TRUE(isAsking(editor));
    ASSERT_EQ(editor->confirmationSelection, answer);
    game.press(KEY_CODE_RETURN);
}

std::string EditorFixture::picture(int columnCount, int rowCount) const {
    std::string text;
    for (int row = 0; row < rowCount; row++) {
        text += row > 0 ? "/" : "";
        for (int col = 0; col < columnCount; col++) {
            const int powerup = LevelModel_getPowerupByLocation(&level(), col, row);
            text += powerup >= 0 ? *getPowerupName(level().powerups[powerup].type) : letterOf(blockAt(col, row).type);
        }
    }
    return text;
}

std::string EditorFixture::levelOrder() const {
    std::string order;
    for (const LevelModel *each : std::span(editor->levelSet->levels, editor->levelSet->levelCount)) {
        order += each->reserved != 0 ? std::to_string(each->reserved) : "+";
    }
    return order;
}

std::string EditorFixture::savedPath() const {
    // The selected set must be an imported one: built-in sets come first in the session and have
    // no path in this list.
    const GameSession *session = game.session();
    return valueGetString(associativeArrayGetValueAtIndex(session->importedLevels,
                                                          session->selectedLevelSetIndex - BUILT_IN_LEVEL_SET_COUNT));
}

std::string EditorFixture::workingBytes() const {
    return bytesOf(editor->levelSet);
}

bool EditorFixture::shows(ColorRGBA color, PixelRect area) {
    game.pass();
    return game.shows(color, area);
}
