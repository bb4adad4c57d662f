/*
 * Finds and draws the choices of a menu. An answer line is cut into pieces, which are measured and
 * placed from left to right; drawing and hit testing both go through that one layout, so a click
 * matches what is on screen. Nothing is remembered between calls.
 */
#include "game/screen/Menu.h"

namespace {

constexpr const char *ANSWER_WORDS[] = {"YES", "NO", "CANCEL"};
constexpr char SEPARATOR[] = " | ";

// Calls `visit` with each text of the line in turn, and the answer that it is, if any.
template <typename Visitor>
void forEachPiece(const AnswerLine &line, Visitor visit) {
    // The answers' values double as their positions: a count of 2 stops at ANSWER_CANCEL, after
    // the question, YES, the separator and NO.
    for (const Answer answer : {ANSWER_YES, ANSWER_NO, ANSWER_CANCEL}) {
        if (answer == line.answerCount) {
            break;
        }
        visit(answer == ANSWER_YES ? line.question : SEPARATOR, std::nullopt);
        visit(ANSWER_WORDS[answer], answer);
    }
}

// The same, adding where each text begins and ends.
template <typename Visitor>
void layOut(const GLBitmapFont *font, const AnswerLine &line, Visitor visit) {
    float x = line.centerX;
    // Taking off half of each width centres the whole line. Widths of 100, 40, 30 and 30 around
    // 320 start it at 220, and YES spans 320 to 360.
    forEachPiece(line, [&](const char *text, std::optional<Answer>) { x -= textWidth(font, text, line.size) / 2; });
    forEachPiece(line, [&](const char *text, std::optional<Answer> answer) {
        const float left = x;
        x += textWidth(font, text, line.size);
        visit(text, answer, left, x);
    });
}

} // namespace

std::optional<unsigned> MenuRows::rowAt(float y) const {
    for (unsigned row = 0; row < count; row++) {
        // A shared edge belongs to the lower row: with a top of 100 and a height of 32, 132 is row
        // 1.
        if (y >= topOf(row) && y < topOf(row + 1)) {
            return row;
        }
    }
    return std::nullopt;
}

void writeAnswerLine(TextWriter &writer, const AnswerLine &line, unsigned selectedAnswer) {
    layOut(writer.font, line, [&](const char *text, std::optional<Answer> answer, float left, float) {
        // The question and separators carry no answer, which equals no selection.
        writer.text(text, {left, line.top}, ANCHOR_TOP_LEFT, line.size, itemColor(answer == selectedAnswer));
    });
}

std::optional<Answer> answerAt(const GLBitmapFont *font, const AnswerLine &line, float x) {
    std::optional<Answer> found;
    layOut(font, line, [&](const char *, std::optional<Answer> answer, float left, float right) {
        if (answer && x >= left && x <= right) {
            found = answer;
        }
    });
    return found;
}
