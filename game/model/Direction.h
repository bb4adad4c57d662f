#pragma once

#include <array>

enum Direction : int {
    DIRECTION_LEFT,
    DIRECTION_RIGHT,
    DIRECTION_UP,
    DIRECTION_DOWN,
};

constexpr int DIRECTION_COUNT = 4;

constexpr bool isHorizontal(Direction direction) {
    return direction == DIRECTION_LEFT || direction == DIRECTION_RIGHT;
}

constexpr bool isVertical(Direction direction) {
    return direction == DIRECTION_UP || direction == DIRECTION_DOWN;
}

// -1 for left and up, +1 for right and down: y grows downward.
constexpr int signOf(Direction direction) {
    return direction == DIRECTION_LEFT || direction == DIRECTION_UP ? -1 : 1;
}

// A value that is no direction stays as it is.
constexpr Direction oppositeOf(Direction direction) {
    return isHorizontal(direction) || isVertical(direction) ? static_cast<Direction>(direction ^ 1) : direction;
}

// The two directions across `direction`: up before down, left before right.
constexpr std::array<Direction, 2> sidesOf(Direction direction) {
    return isHorizontal(direction) ? std::array{DIRECTION_UP, DIRECTION_DOWN}
                                   : std::array{DIRECTION_LEFT, DIRECTION_RIGHT};
}
