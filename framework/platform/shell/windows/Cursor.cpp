/*
 * Sets the mouse cursor's shape, visibility, position and capture for the window in wglShell.
 * Shapes go through a table to the system's own cursors; the other requests go straight to
 * Windows.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/windows/WGLShell.h"

#include <utility>

namespace {

// The IDC names are numbers dressed as string pointers, so they must not be read as text.
const std::pair<MouseCursorShape, const char *> SYSTEM_CURSORS[] = {
    {CURSOR_SHAPE_ARROW, IDC_ARROW},      {CURSOR_SHAPE_IBEAM, IDC_IBEAM},
    {CURSOR_SHAPE_CROSSHAIR, IDC_CROSS},  {CURSOR_SHAPE_POINTING_HAND, IDC_HAND},
    {CURSOR_SHAPE_WAIT, IDC_WAIT},        {CURSOR_SHAPE_APP_STARTING, IDC_APPSTARTING},
    {CURSOR_SHAPE_HELP, IDC_HELP},        {CURSOR_SHAPE_NO, IDC_NO},
    {CURSOR_SHAPE_SIZE_ALL, IDC_SIZEALL}, {CURSOR_SHAPE_SIZE_NESW, IDC_SIZENESW},
    {CURSOR_SHAPE_SIZE_NS, IDC_SIZENS},   {CURSOR_SHAPE_SIZE_NWSE, IDC_SIZENWSE},
    {CURSOR_SHAPE_SIZE_WE, IDC_SIZEWE},   {CURSOR_SHAPE_UP_ARROW, IDC_UPARROW},
};

void useSystemCursor(const char *name) {
    if (HCURSOR cursor = LoadCursorA(nullptr, name)) {
        // The class cursor is what Windows restores on each mouse move over the client area;
        // SetCursor makes the change visible at once. If loading fails, the old cursor stays.
        SetClassLongPtrA(wglShell.window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
        SetCursor(cursor);
    }
}

} // namespace

void Shell_setCursor(MouseCursorShape shape) {
    for (auto [listed, name] : SYSTEM_CURSORS) {
        if (listed == shape) {
            useSystemCursor(name);
        }
    }
}

void ShellBackEnd_showCursor(bool visible) {
    // ShowCursor keeps a count: two hides need two shows.
    ShowCursor(visible);
}

void ShellBackEnd_moveCursor(int x, int y) {
    POINT position = {x, y};
    ClientToScreen(wglShell.window, &position);
    SetCursorPos(position.x, position.y);
}

void ShellBackEnd_captureMouse(bool captured) {
    if (captured) {
        SetCapture(wglShell.window);
    } else if (GetCapture() == wglShell.window) {
        ReleaseCapture();
    }
}
