/*
 * Lists the pause menu's items, decides how many can be chosen and writes them in their colors.
 */
#include "game/gameplay/PauseMenu.h"

namespace {

constexpr float TITLE_Y = 144;
constexpr const char *ITEM_NAMES[PAUSE_ITEM_COUNT] = {"RESUME", "SETTINGS", "RETRY LEVEL", "END GAME"};

} // namespace

// Only items at the end are ever disabled, so a count is enough. Once a death or a finish has
// begun, just the first two remain.
unsigned enabledPauseItemCount(const GameplayScreen *screen) {
    return screen->state < GAMEPLAY_STATE_DYING ? PAUSE_ITEM_COUNT : PAUSE_RETRY_LEVEL;
}

void getPauseMenuVertices(const GameplayScreen *screen, TextWriter &writer) {
    writer.menuItem("Paused", TITLE_Y, COLOR_BLACK);
    for (unsigned item = 0; item < PAUSE_ITEM_COUNT; item++) {
        const ColorRGBA color = itemColor(item == screen->pauseSelection, item < enabledPauseItemCount(screen));
        writer.menuItem(ITEM_NAMES[item], PAUSE_ROWS.centerOf(item), color);
    }
}
