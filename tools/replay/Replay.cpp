/*
 * Turns replay text into a list of tick counts and key sets. The text is cut into lines, each line
 * loses its comment and is split into words, and the words are checked and appended as one entry.
 * The first fault ends the parse, and the entries read before it are dropped.
 */
#include "tools/replay/Replay.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

// A letter's position is its bit, so "R J" becomes 1 << 1 | 1 << 4, or 18.
constexpr std::string_view KEY_LETTERS = "LRDUJ"; // in the order of ReplayKey's bits

using Words = std::vector<std::string>;

Words wordsOf(const std::string &line) {
    // Without a "#", find returns npos and substr keeps the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    Words words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Returns what is wrong with the line, or nothing when it has been appended.
std::string appendLine(Replay &replay, const Words &words) {
    const std::optional<unsigned int> ticks = parseCount(words[0]);
    if (!ticks) {
        return "\"" + words[0] + "\" is not a number of ticks";
    }
    if (words.size() == 1) {
        return "the keys are missing (write - for none)";
    }
    ReplayKeys keys = 0;
    // "-" has this meaning only when it stands alone; in "5 - R" it is looked up as a key and
    // refused.
    const bool holdsNone = words.size() == 2 && words[1] == "-";
    for (size_t index = 1; index < words.size() && !holdsNone; index++) {
        const size_t bit = KEY_LETTERS.find(words[index]);
        // find also matches longer pieces, such as "RD" at position 1, so the length must be
        // checked too.
        if (words[index].size() != 1 || bit == std::string_view::npos) {
            return "\"" + words[index] + "\" is not one of the keys L, R, D, U and J";
        }
        keys |= 1U << bit;
    }
    // The replay is empty only until the first entry, so later lines may hold no key.
    if (holdsNone && replay.empty()) {
        return "play starts with a key press";
    }
    replay.push_back({*ticks, keys});
    return {};
}

} // namespace

std::optional<Replay> parseReplay(std::string_view text, std::string &outError) {
    Replay replay;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number fits the file as written.
    for (size_t number = 1; std::getline(lines, line); number++) {
        const Words words = wordsOf(line);
        if (const std::string fault = words.empty() ? "" : appendLine(replay, words); !fault.empty()) {
            outError = "line " + std::to_string(number) + ": " + fault;
            return std::nullopt;
        }
    }
    if (replay.empty()) {
        outError = "no line presses a key";
        return std::nullopt;
    }
    return replay;
}

std::optional<unsigned int> parseCount(std::string_view text) {
    unsigned int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // "12x" stops before the end, "-5" and an empty text hold no unsigned number, and too large a
    // value sets the error; each gives nothing.
    if (error != std::errc{} || end != text.data() + text.size() || count == 0) {
        return std::nullopt;
    }
    return count;
}
