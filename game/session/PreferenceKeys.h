#pragma once

// Switches: always present, always booleans.
inline constexpr char PREFERENCE_PLAY_SOUND[] = "play_sound";
inline constexpr char PREFERENCE_PLAY_MUSIC[] = "play_music";
inline constexpr char PREFERENCE_INTEGER_SCALE[] = "integer_scale";
inline constexpr char PREFERENCE_LINEAR_FILTER[] = "linear_filter";
inline constexpr char PREFERENCE_FULLSCREEN[] = "fullscreen";
inline constexpr char PREFERENCE_VSYNC_WINDOW[] = "vsync_window";
inline constexpr char PREFERENCE_VSYNC_FULLSCREEN[] = "vsync_fullscreen";

// The session's own records, absent until it first stores them.
inline constexpr char PREFERENCE_INPUT_MAP[] = "input_map";
inline constexpr char PREFERENCE_IMPORTED_LEVELS[] = "imported_levels";
