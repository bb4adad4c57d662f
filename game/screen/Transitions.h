#pragma once

// The names of the ways from one screen to another. Screens.cpp says where each leads.

inline constexpr char TRANSITION_ABOUT[] = "about";
inline constexpr char TRANSITION_BACK[] = "back";
inline constexpr char TRANSITION_BACK_TO_GAME[] = "back_to_game";
inline constexpr char TRANSITION_CONTROLS[] = "controls";
inline constexpr char TRANSITION_EDIT_LEVEL[] = "edit_level";
inline constexpr char TRANSITION_GAME_OVER[] = "game_over";
inline constexpr char TRANSITION_LEVEL_TEST_ENDED[] = "level_test_ended";
inline constexpr char TRANSITION_MANAGE_LEVELS[] = "manage_levels";
inline constexpr char TRANSITION_SETTINGS[] = "settings";
inline constexpr char TRANSITION_START_GAME[] = "start_game";
inline constexpr char TRANSITION_TEST_LEVEL[] = "test_level";
