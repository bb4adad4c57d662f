#pragma once

// The names of what a player can do. Input maps and controllers take their atoms.

inline constexpr char ACTION_LEFT[] = "left";
inline constexpr char ACTION_RIGHT[] = "right";
inline constexpr char ACTION_DOWN[] = "down";
inline constexpr char ACTION_UP[] = "up";
inline constexpr char ACTION_JUMP[] = "jump";
inline constexpr char ACTION_ACTION[] = "action";
inline constexpr char ACTION_PAUSE[] = "pause";

inline constexpr const char *ACTIONS[] = {ACTION_LEFT, ACTION_RIGHT,  ACTION_DOWN, ACTION_UP,
                                          ACTION_JUMP, ACTION_ACTION, ACTION_PAUSE};
