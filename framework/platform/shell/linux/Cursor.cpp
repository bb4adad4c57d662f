/*
 * Implements the cursor functions with SDL: shape, visibility, position and mouse capture. Only
 * the shape needs state here, the SDL cursor now in use, which this code owns and replaces
 * whenever a listed shape is set.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/linux/SDLShell.h"

#include <utility>

namespace {

// SDL has no question mark and no upward arrow.
constexpr std::pair<MouseCursorShape, SDL_SystemCursor> SYSTEM_CURSORS[] = {
    {CURSOR_SHAPE_ARROW, SDL_SYSTEM_CURSOR_ARROW},         {CURSOR_SHAPE_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
    {CURSOR_SHAPE_CROSSHAIR, SDL_SYSTEM_CURSOR_CROSSHAIR}, {CURSOR_SHAPE_POINTING_HAND, SDL_SYSTEM_CURSOR_HAND},
    {CURSOR_SHAPE_WAIT, SDL_SYSTEM_CURSOR_WAIT},           {CURSOR_SHAPE_APP_STARTING, SDL_SYSTEM_CURSOR_WAITARROW},
    {CURSOR_SHAPE_HELP, SDL_SYSTEM_CURSOR_ARROW},          {CURSOR_SHAPE_NO, SDL_SYSTEM_CURSOR_NO},
    {CURSOR_SHAPE_SIZE_ALL, SDL_SYSTEM_CURSOR_SIZEALL},    {CURSOR_SHAPE_SIZE_NESW, SDL_SYSTEM_CURSOR_SIZENESW},
    {CURSOR_SHAPE_SIZE_NS, SDL_SYSTEM_CURSOR_SIZENS},      {CURSOR_SHAPE_SIZE_NWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
    {CURSOR_SHAPE_SIZE_WE, SDL_SYSTEM_CURSOR_SIZEWE},      {CURSOR_SHAPE_UP_ARROW, SDL_SYSTEM_CURSOR_ARROW},
};

// Null until a shape is first set.
SDL_Cursor *currentCursor;

void useSystemCursor(SDL_SystemCursor systemCursor) {
    // If SDL cannot create the cursor, the present one stays in use.
    if (SDL_Cursor *cursor = SDL_CreateSystemCursor(systemCursor)) {
        SDL_SetCursor(cursor);
        // The old cursor is freed only after the new one is set, so SDL never loses the cursor it
        // is showing. The first time this frees null, which SDL ignores.
        SDL_FreeCursor(std::exchange(currentCursor, cursor));
    }
}

} // namespace

void Shell_setCursor(MouseCursorShape shape) {
    // A shape missing from the table leaves the cursor as it is.
    for (auto [listed, systemCursor] : SYSTEM_CURSORS) {
        if (listed == shape) {
            useSystemCursor(systemCursor);
        }
    }
}

void ShellBackEnd_showCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void ShellBackEnd_moveCursor(int x, int y) {
    SDL_WarpMouseInWindow(sdlShell.window, x, y);
}

void ShellBackEnd_captureMouse(bool captured) {
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}
