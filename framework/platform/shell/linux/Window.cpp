/*
 * Carries out the shell's window, display and full screen requests through SDL, on the window and
 * context held in sdlShell. Display queries share one checked path and give no value for a display
 * that is absent. Entering full screen may first move the window to another display; the old
 * position is kept until full screen fails or ends. Both successful entry and exit finish by
 * reporting the new client size.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/linux/SDLShell.h"

#include <algorithm>

namespace {

// The members stand in the order in which SDL_GetWindowBordersSize takes its pointers.
struct WindowFrame {
    int top, left, bottom, right;
};

// The window manager tells the size of a frame only once it has drawn one. This is enough for the common desktops.
constexpr WindowFrame USUAL_FRAME = {40, 4, 8, 4};

// Where the window goes back to when full screen had to move it to another display.
std::optional<SDL_Point> positionBeforeMove;

// The usual frame stands in before the window exists, as during configuration, and in full screen,
// where the window has no frame to measure.
WindowFrame windowFrame() {
    WindowFrame frame;
    bool known = sdlShell.window != nullptr && !Shell_isFullScreen() &&
                 SDL_GetWindowBordersSize(sdlShell.window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
    return known ? frame : USUAL_FRAME;
}

// The query is one of SDL's bounds functions, which return 0 on success. The index is checked
// before it is turned into an int.
std::optional<ScreenRect> displayRect(int (*query)(int, SDL_Rect *), unsigned displayIndex) {
    SDL_Rect rect;
    if (displayIndex >= Shell_getDisplayCount() || query(static_cast<int>(displayIndex), &rect) != 0) {
        return std::nullopt;
    }
    return ScreenRect{rect.x, rect.y, rect.w, rect.h};
}

void moveToDisplay(unsigned displayIndex) {
    // The position must be read before the window moves, or moveBack would return it to the wrong
    // display.
    SDL_Point &position = positionBeforeMove.emplace();
    SDL_GetWindowPosition(sdlShell.window, &position.x, &position.y);
    auto centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex));
    SDL_SetWindowPosition(sdlShell.window, centered, centered);
}

void moveBack() {
    if (positionBeforeMove) {
        SDL_SetWindowPosition(sdlShell.window, positionBeforeMove->x, positionBeforeMove->y);
        // Forgetting the position keeps a later exit from full screen from undoing a move the user
        // has made since.
        positionBeforeMove.reset();
    }
}

} // namespace

// The size is passed on unconditionally; nothing here compares it with the last one.
void reportClientSize() {
    ScreenSize size = ShellBackEnd_getClientSize();
    ShellEvent_resized(size.width, size.height);
}

void ShellBackEnd_paint() {
    ShellEvent_paint();
    SDL_GL_SwapWindow(sdlShell.window);
}

void ShellBackEnd_makeContextCurrent() {
    SDL_GL_MakeCurrent(sdlShell.window, sdlShell.glContext);
}

// SDL applies the interval to the current context, so one must be current by now.
void ShellBackEnd_setSwapInterval(int interval) {
    SDL_GL_SetSwapInterval(interval);
}

ScreenSize ShellBackEnd_getClientSize() {
    ScreenSize size;
    SDL_GetWindowSize(sdlShell.window, &size.width, &size.height);
    return size;
}

bool ShellBackEnd_enterFullScreen(unsigned displayIndex) {
    if (displayIndex >= Shell_getDisplayCount()) {
        return false;
    }
    // SDL's desktop full screen covers the display the window is on, so the window has to be there
    // first.
    if (displayIndex != Shell_getDisplayIndexFromWindow()) {
        moveToDisplay(displayIndex);
    }
    if (SDL_SetWindowFullscreen(sdlShell.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        moveBack();
        return false;
    }
    reportClientSize();
    return true;
}

void ShellBackEnd_exitFullScreen() {
    SDL_SetWindowFullscreen(sdlShell.window, 0);
    moveBack();
    reportClientSize();
}

unsigned Shell_getDisplayCount() {
    // SDL reports failure as a negative number. Unclamped, it would turn into a huge unsigned
    // count and let every index pass.
    return std::max(SDL_GetNumVideoDisplays(), 0);
}

unsigned Shell_getDisplayIndexFromWindow() {
    // A failed query falls back to display 0.
    return std::max(SDL_GetWindowDisplayIndex(sdlShell.window), 0);
}

// SDL lists the main display first.
ScreenSize ShellBackEnd_getMainScreenSize() {
    ScreenRect bounds = ShellBackEnd_getDisplayBounds(0).value_or(ScreenRect{});
    return {bounds.width, bounds.height};
}

std::optional<ScreenRect> ShellBackEnd_getDisplayBounds(unsigned displayIndex) {
    return displayRect(SDL_GetDisplayBounds, displayIndex);
}

std::optional<ScreenRect> ShellBackEnd_getSafeWindowRect(unsigned displayIndex) {
    std::optional<ScreenRect> work = displayRect(SDL_GetDisplayUsableBounds, displayIndex);
    if (!work) {
        return std::nullopt;
    }
    WindowFrame frame = windowFrame();
    // The result is the client area whose frame still fits the work area. A work area of 1920 by
    // 1080 at 0, 0 with the usual frame gives 1912 by 1032 at 4, 40.
    return ScreenRect{work->x + frame.left, work->y + frame.top, work->width - frame.left - frame.right,
                      work->height - frame.top - frame.bottom};
}
