/*
 * Splits text sources into numbered lines of words and reads checked values from those words.
 * Every line keeps a pointer to the Mistakes list given to splitSource, so that list must outlive
 * the lines. The readers report through fail, which names the file and line, and then return a
 * fallback.
 */
#include "tools/resources/Source.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace {

// Serves int and double alike. The whole word must be used up, so "12px" and an empty word are
// mistakes, and a NaN is refused because it fails both comparisons.
template <typename Number>
Number readNumber(const SourceLine &line, std::string_view digits, Number lowest, Number highest, const char *kind) {
    Number value{};
    const char *last = digits.data() + digits.size();
    auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error == std::errc() && end == last && value >= lowest && value <= highest) {
        return value;
    }
    std::ostringstream reason;
    reason << "expected " << kind << " from " << lowest << " to " << highest << ", but got " << inQuotes(digits);
    line.fail(reason.str());
    return lowest;
}

std::vector<std::string> wordsOf(const std::string &text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace

// Can be const although it records a mistake, since the list is only pointed to.
void SourceLine::fail(const std::string &reason) const {
    std::string mistake = file + ":" + std::to_string(number) + ": " + reason;
    if (std::ranges::count(*mistakes, mistake) == 0) { // a line may be read many times
        mistakes->push_back(mistake);
    }
}

bool SourceLine::hasWords(size_t count, std::string_view form) const {
    if (words.size() != count) {
        fail("expected " + inQuotes(form));
    }
    return words.size() == count;
}

std::string_view SourceLine::word(size_t index) const {
    // A missing word comes back empty, which the number readers then report as a mistake, so
    // callers need not count words first.
    return index < words.size() ? std::string_view(words[index]) : std::string_view();
}

int SourceLine::integer(std::string_view digits, int lowest, int highest) const {
    return readNumber(*this, digits, lowest, highest, "a whole number");
}

double SourceLine::real(std::string_view digits, double lowest, double highest) const {
    return readNumber(*this, digits, lowest, highest, "a number");
}

size_t SourceLine::choice(std::string_view name, std::span<const std::string_view> choices) const {
    // The index follows the order of the choices, from 0: among "off" and "on", "on" gives 1.
    if (auto found = std::ranges::find(choices, name); found != choices.end()) {
        return found - choices.begin();
    }
    std::string reason = "expected one of ";
    for (std::string_view known : choices) {
        reason.append(known).append(", ");
    }
    fail(reason + "but got " + inQuotes(name));
    return 0;
}

std::vector<SourceLine> splitSource(const std::string &file, std::string_view text, Mistakes &mistakes) {
    std::vector<SourceLine> lines;
    std::istringstream stream{std::string(text)};
    std::string line;
    // Lines that are left out below still count, so mistakes show the file's own line numbers.
    for (int number = 1; std::getline(stream, line); number++) {
        // getline splits at the line feed alone, so a file with Windows line ends would keep a
        // carriage return in the text.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        std::vector<std::string> words = wordsOf(line);
        // Only the first word is tested, so a "//" further along remains an ordinary word.
        if (!words.empty() && !words[0].starts_with("//")) {
            lines.push_back({file, number, line, std::move(words), &mistakes});
        }
    }
    return lines;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}
