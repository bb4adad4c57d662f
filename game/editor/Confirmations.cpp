/*
 * Runs the questions that cover the editor. The confirmation field of the screen is both the open
 * question and the index into QUESTIONS: openConfirmation sets it, and confirmAction clears it and
 * carries out the answer. Stepping, pressing and drawing all take their layout from answerLineOf,
 * so the highlight, the hit areas and the text agree.
 */
#include "game/editor/Confirmations.h"

#include "game/editor/LevelEditorScreen.h"
#include "game/editor/LevelMenu.h"
#include "game/editor/WorkingCopy.h"

#include <cstdlib>

namespace {

// The question stands on this line and the answers hang from it.
constexpr float DIVIDE_Y = FRAME_HEIGHT / 2.0f;

void leaveEditor(LevelEditorScreen *self) {
    GameScreen_leave(self, TRANSITION_BACK);
}

void quit(LevelEditorScreen *) {
    exit(EXIT_SUCCESS);
}

void revert(LevelEditorScreen *self) {
    revertWorkingCopy(self);
    revalidateMenu(self);
}

void deleteLevel(LevelEditorScreen *self) {
    LevelSetModel_deleteLevelAtIndex(self->levelSet, self->levelIndex);
    self->session->editorDirty = true;
    // The index stays the same but the level behind it is gone, so the level has to be looked up
    // again.
    showLevel(self, self->levelIndex);
    revalidateMenu(self);
}

struct Question {
    const char *text;
    void (*proceed)(LevelEditorScreen *self);
    // Then YES proceeds once the set is saved, NO proceeds without saving, and CANCEL stays. Otherwise NO stays.
    bool offersToSave;
};

// In the order of LevelEditorConfirmation.
constexpr Question QUESTIONS[] = {
    {},
    {"Save changes?", leaveEditor, true},
    {"Save changes before quitting?", quit, true},
    {"Revert to last save?", revert, false},
    {"Delete level from set?", deleteLevel, false},
};

// The count is the last answer plus one, which relies on the answers being numbered from 0 with
// CANCEL after NO.
AnswerLine answerLineOf(const LevelEditorScreen *self) {
    const Answer last = QUESTIONS[self->confirmation].offersToSave ? ANSWER_CANCEL : ANSWER_NO;
    return {"", last + 1, FRAME_CENTER_X, DIVIDE_Y, LARGE_TEXT};
}

} // namespace

bool isAsking(const LevelEditorScreen *self) {
    return self->confirmation != LEVEL_EDITOR_CONFIRMATION_NONE;
}

void openConfirmation(LevelEditorScreen *self, LevelEditorConfirmation confirmation) {
    self->confirmation = confirmation;
    self->confirmationSelection = QUESTIONS[confirmation].offersToSave ? ANSWER_YES : ANSWER_NO;
    Shell_redisplay();
}

void stepAnswer(LevelEditorScreen *self, int step) {
    self->confirmationSelection = stepSelection(self->confirmationSelection, step, answerLineOf(self).answerCount);
    Shell_redisplay();
}

void confirmAction(LevelEditorScreen *self, unsigned answer) {
    // Fetched before the field is cleared, since the entry for no question has no function to
    // call. The table is constant, so the reference outlives whatever happens to the screen.
    const Question &question = QUESTIONS[self->confirmation];
    self->confirmation = LEVEL_EDITOR_CONFIRMATION_NONE;
    Shell_redisplay();

    bool proceeds = answer == ANSWER_YES;
    if (question.offersToSave) {
        // A save that fails counts as not proceeding, so the author stays in the editor with the
        // changes. CANCEL is neither YES nor NO and also stays.
        proceeds = answer == ANSWER_YES ? saveWorkingCopy(self) : answer == ANSWER_NO;
    }
    if (proceeds) {
        // This comes last because it may leave the screen or end the process.
        question.proceed(self);
    }
}

void pressConfirmation(LevelEditorScreen *self, const MouseEvent &event) {
    const AnswerLine line = answerLineOf(self);
    const std::optional<Answer> answer = answerAt(self->font, line, event.x);
    // answerAt is given only the position across, so the height is tested here. A press outside
    // the line leaves the question open.
    if (answer && event.y >= line.top && event.y <= line.top + line.size) {
        confirmAction(self, *answer);
    }
}

void getConfirmationVertices(const LevelEditorScreen *self, TextWriter &writer) {
    if (isAsking(self)) {
        writer.text(QUESTIONS[self->confirmation].text, {FRAME_CENTER_X, DIVIDE_Y}, ANCHOR_BOTTOM, LARGE_TEXT);
        writeAnswerLine(writer, answerLineOf(self), self->confirmationSelection);
    }
}
