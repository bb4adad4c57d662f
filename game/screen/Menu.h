#pragma once

// Lists of choices. Each layout is read both to draw its items and to find the one that was clicked.

#include "game/screen/QuadWriter.h"

#include <optional>

// The centre of the last item of a full-screen menu.
constexpr float LAST_MENU_ITEM_Y = 454;

// Rows of one height, one below the other.
struct MenuRows {
    float top;
    float rowHeight;
    unsigned count;

    constexpr float topOf(unsigned row) const { return top + rowHeight * static_cast<float>(row); }
    constexpr float centerOf(unsigned row) const { return topOf(row) + rowHeight / 2; }
    std::optional<unsigned> rowAt(float y) const;
};

constexpr MenuRows largeRowsEndingAt(float lastCenterY, unsigned count) {
    return {lastCenterY + LARGE_TEXT / 2 - LARGE_TEXT * static_cast<float>(count), LARGE_TEXT, count};
}

// The neighbour of `selection` among `count` items that wrap around; `step` is 1 or -1.
constexpr unsigned stepSelection(unsigned selection, int step, unsigned count) {
    return (selection + count + step) % count;
}

// The same, passing over disabled items. At least one must be enabled.
template <typename Predicate>
unsigned stepSelection(unsigned selection, int step, unsigned count, Predicate isEnabled) {
    do {
        selection = stepSelection(selection, step, count);
    } while (!isEnabled(selection));
    return selection;
}

// `selection` itself while it is enabled, and otherwise the next item that is.
template <typename Predicate>
unsigned revalidateSelection(unsigned selection, unsigned count, Predicate isEnabled) {
    return isEnabled(selection) ? selection : stepSelection(selection, 1, count, isEnabled);
}

enum Answer : unsigned {
    ANSWER_YES,
    ANSWER_NO,
    ANSWER_CANCEL,
};

// "YES | NO" or "YES | NO | CANCEL" after an optional question, centred as a whole.
struct AnswerLine {
    const char *question; // may be empty
    unsigned answerCount;
    float centerX;
    float top;
    float size;
};

void writeAnswerLine(TextWriter &writer, const AnswerLine &line, unsigned selectedAnswer);

// The answer whose word spans `x`, ends included.
std::optional<Answer> answerAt(const GLBitmapFont *font, const AnswerLine &line, float x);
