/*
 * Turns the names of input actions into PlayerAction values, and those into calls on the player,
 * through one table whose row number is the enum value.
 */
#include "game/model/PlayerActions.h"

#include <algorithm>

namespace {

using Slot = void (*PlayerModel::*)(PlayerModel *);

struct Control {
    std::string_view name;
    // Pointers to members, so the function called is the one that the player object holds at that
    // moment; a null release marks an action without one.
    Slot press, release;
};

// In the order of PlayerAction.
constexpr Control CONTROLS[] = {
    {"left", &PlayerModel::startMovingLeft, &PlayerModel::stopMovingLeft},
    {"right", &PlayerModel::startMovingRight, &PlayerModel::stopMovingRight},
    {"down", &PlayerModel::startMovingDown, &PlayerModel::stopMovingDown},
    {"up", &PlayerModel::startMovingUp, &PlayerModel::stopMovingUp},
    {"jump", &PlayerModel::jump, nullptr},
    {"action", &PlayerModel::action, nullptr},
};

} // namespace

std::optional<PlayerAction> playerActionNamed(std::string_view name) {
    const Control *control = std::ranges::find(CONTROLS, name, &Control::name);
    if (control == std::end(CONTROLS)) {
        return std::nullopt;
    }
    // "down" is found in row 2, which is PLAYER_ACTION_DOWN.
    return static_cast<PlayerAction>(control - CONTROLS);
}

void pressAction(PlayerModel *player, PlayerAction action) {
    (player->*CONTROLS[action].press)(player);
}

bool releaseAction(PlayerModel *player, PlayerAction action) {
    const Slot release = CONTROLS[action].release;
    if (release != nullptr) {
        (player->*release)(player);
    }
    return release != nullptr;
}
