#pragma once

// What the controls do to the player, for the gameplay screen and for replays alike.

#include "game/model/PlayerModel.h"

#include <optional>
#include <string_view>

enum PlayerAction {
    PLAYER_ACTION_LEFT,
    PLAYER_ACTION_RIGHT,
    PLAYER_ACTION_DOWN,
    PLAYER_ACTION_UP,
    PLAYER_ACTION_JUMP,
    PLAYER_ACTION_ACTION,
};

// From the name of an input action: "left", "right", "down", "up", "jump" or "action".
std::optional<PlayerAction> playerActionNamed(std::string_view name);

void pressAction(PlayerModel *player, PlayerAction action);
// False for the two actions whose release means nothing.
bool releaseAction(PlayerModel *player, PlayerAction action);
