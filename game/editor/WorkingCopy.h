#pragma once

// The editor's own copy of the session's selected level set.

struct LevelEditorScreen;

// Takes a new copy and shows its first level.
void openWorkingCopy(LevelEditorScreen *self);
// Whatever is unsaved goes with it.
void closeWorkingCopy(LevelEditorScreen *self);

// When the set cannot be written, the author is told, and the changes stay in the editor, still unsaved.
bool saveWorkingCopy(LevelEditorScreen *self);
void revertWorkingCopy(LevelEditorScreen *self);

// Shows that level, or the last one when there are not so many. To be called whenever levels come, go or move.
void showLevel(LevelEditorScreen *self, unsigned index);
