#pragma once

// A replay is a text. Each line holds a number of ticks and the keys held during them, or "-" for none; "#" starts a
// comment:
//     30 R      # run to the edge
//     12 R J    # and jump

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keys of the default bindings, in the order in which they are released and pressed.
enum ReplayKey : unsigned int {
    REPLAY_KEY_LEFT = 1 << 0,
    REPLAY_KEY_RIGHT = 1 << 1,
    REPLAY_KEY_DOWN = 1 << 2,
    REPLAY_KEY_UP = 1 << 3,
    REPLAY_KEY_JUMP = 1 << 4,
};

using ReplayKeys = unsigned int; // a set of ReplayKey

struct ReplayLine {
    unsigned int ticks;
    ReplayKeys keys;

    bool operator==(const ReplayLine &) const = default;
};

using Replay = std::vector<ReplayLine>;

// Every line must last a tick or more, and the first must hold a key, since a press is what starts play.
// On failure `outError` says where and why.
std::optional<Replay> parseReplay(std::string_view text, std::string &outError);

// A number from 1 up, written in digits alone.
std::optional<unsigned int> parseCount(std::string_view text);
