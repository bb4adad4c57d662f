#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What went wrong in a run, each as "file:line: reason" or "file: reason".
using Mistakes = std::vector<std::string>;

// One line of a text source. A reader that meets a mistake records it and gives a harmless value, so that its caller
// can carry on and one run shows every mistake.
struct SourceLine {
    std::string file;
    int number;
    std::string text; // whole, without its line end
    std::vector<std::string> words;
    Mistakes *mistakes;

    void fail(const std::string &reason) const;

    // Whether the line has just so many words; if not, the mistake shows `form`, such as "size <width> <height>".
    bool hasWords(size_t count, std::string_view form) const;

    // The word at `index`; empty past the last.
    std::string_view word(size_t index) const;

    // A number that must lie from `lowest` to `highest`; `lowest` after a mistake.
    int integer(std::string_view digits, int lowest, int highest) const;
    double real(std::string_view digits, double lowest, double highest) const;

    // The index of `name` among `choices`; 0 after a mistake.
    size_t choice(std::string_view name, std::span<const std::string_view> choices) const;
};

// Splits a text into lines, leaving out the blank ones and those that begin with "//".
std::vector<SourceLine> splitSource(const std::string &file, std::string_view text, Mistakes &mistakes);

std::string inQuotes(std::string_view text);
