/*
 * Carries out the shell's requests on the one window in wglShell and answers questions about the
 * displays. Displays are numbered by their place in the enumeration by Windows: a MonitorQuery
 * travels through EnumDisplayMonitors to a callback, which counts the monitors and writes the
 * answer into it. Full screen is a change of style and rectangle, with the old ones kept here for
 * the way back, so entering must come before leaving.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/windows/WGLExtensions.h"
#include "framework/platform/shell/windows/WGLShell.h"

namespace {

// Written on entering full screen and put back on leaving it.
RECT oldWindowRect;
LONG_PTR oldWindowStyle;

// Sought by index or by monitor; the other, or the rectangle, is the answer.
struct MonitorQuery {
    // With monitorEnumProcGetIndex this is the answer; with the other callbacks it is what is
    // sought.
    unsigned displayIndex;
    HMONITOR monitor;
    RECT rect;
    unsigned count;
    bool found;
};

// The query, when the enumeration has come to the display that it seeks.
MonitorQuery *matchByIndex(LPARAM data) {
    auto *query = reinterpret_cast<MonitorQuery *>(data);
    // Counts on each call, matching or not, so a callback must call this exactly once per monitor.
    // For index 1 the first call compares 0 and gives null, and the second compares 1 and gives
    // the query.
    return query->count++ == query->displayIndex ? query : nullptr;
}

std::optional<MONITORINFO> infoOf(HMONITOR monitor) {
    // GetMonitorInfo rejects a structure whose size is not filled in.
    MONITORINFO info = {.cbSize = sizeof(info)};
    return GetMonitorInfoA(monitor, &info) ? std::optional(info) : std::nullopt;
}

BOOL CALLBACK monitorEnumProcGetMonitorAtIndex(HMONITOR monitor, HDC, RECT *, LPARAM data) {
    if (MonitorQuery *query = matchByIndex(data)) {
        query->monitor = monitor;
        query->found = true;
    }
    // The enumeration goes on after a match, because stopping it with FALSE would make
    // EnumDisplayMonitors report failure, and enumerate with it.
    return TRUE;
}

BOOL CALLBACK monitorEnumProcGetBounds(HMONITOR, HDC, RECT *bounds, LPARAM data) {
    if (MonitorQuery *query = matchByIndex(data)) {
        query->rect = *bounds;
        query->found = true;
    }
    return TRUE;
}

BOOL CALLBACK monitorEnumProcGetWorkArea(HMONITOR monitor, HDC, RECT *, LPARAM data) {
    MonitorQuery *query = matchByIndex(data);
    // Information is fetched for the matching monitor alone. If that fails, found stays false and
    // the display counts as missing.
    if (std::optional<MONITORINFO> info = query != nullptr ? infoOf(monitor) : std::nullopt) {
        query->rect = info->rcWork;
        query->found = true;
    }
    return TRUE;
}

BOOL CALLBACK monitorEnumProcGetIndex(HMONITOR monitor, HDC, RECT *, LPARAM data) {
    auto *query = reinterpret_cast<MonitorQuery *>(data);
    // Searches the other way round, from handle to index, so it counts for itself instead of using
    // matchByIndex.
    if (monitor == query->monitor) {
        query->displayIndex = query->count;
        query->found = true;
    }
    query->count++;
    return TRUE;
}

bool enumerate(MONITORENUMPROC procedure, MonitorQuery &query) {
    return EnumDisplayMonitors(nullptr, nullptr, procedure, reinterpret_cast<LPARAM>(&query));
}

std::optional<ScreenRect> displayRect(MONITORENUMPROC procedure, unsigned displayIndex) {
    MonitorQuery query = {.displayIndex = displayIndex};
    // An index beyond the last display enumerates without error, and only found tells it from a
    // real answer.
    if (!enumerate(procedure, query) || !query.found) {
        return std::nullopt;
    }
    const RECT &rect = query.rect;
    return ScreenRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

RECT windowRect() {
    RECT rect = {};
    GetWindowRect(wglShell.window, &rect);
    return rect;
}

HMONITOR monitorOfWindow() {
    RECT rect = windowRect();
    // A window that lies outside all displays still gets the nearest one.
    return MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
}

void reframe(LONG_PTR style, const RECT &rect) {
    // The style goes first. Windows keeps the old frame until SWP_FRAMECHANGED makes it work the
    // frame out again. SWP_NOZORDER makes it ignore the null window that stands for the stacking
    // order.
    SetWindowLongPtrA(wglShell.window, GWL_STYLE, style);
    SetWindowPos(wglShell.window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_FRAMECHANGED | SWP_NOZORDER);
}

} // namespace

void ShellBackEnd_paint() {
    // RDW_UPDATENOW has the window painted before this returns, and RDW_INTERNALPAINT asks for the
    // paint message even if no part is invalid. The background is not erased first.
    RedrawWindow(wglShell.window, nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_NOERASE | RDW_UPDATENOW);
}

void ShellBackEnd_makeContextCurrent() {
    wglMakeCurrent(wglShell.displayContext, wglShell.glContext);
}

void ShellBackEnd_setSwapInterval(int interval) {
    if (openGLListsSwapControl() && wglListsSwapControl()) {
        setSwapInterval(interval);
    }
}

ScreenSize ShellBackEnd_getClientSize() {
    RECT client = {};
    GetClientRect(wglShell.window, &client);
    // A client rectangle starts at (0, 0), so its right and bottom are the size.
    return {client.right, client.bottom};
}

bool ShellBackEnd_enterFullScreen(unsigned displayIndex) {
    MonitorQuery query = {.displayIndex = displayIndex};
    // The window's own monitor is used only if the enumeration itself fails. An index without a
    // display leaves the monitor null, and the window is then left as it was.
    HMONITOR monitor = enumerate(monitorEnumProcGetMonitorAtIndex, query) ? query.monitor : monitorOfWindow();
    std::optional<MONITORINFO> info = monitor != nullptr ? infoOf(monitor) : std::nullopt;
    if (!info) {
        return false;
    }
    // Saved before reframe changes them. A second call without leaving first would save the
    // full-screen state as the old one.
    oldWindowRect = windowRect();
    oldWindowStyle = GetWindowLongPtrA(wglShell.window, GWL_STYLE);
    // Only the frame's style bits are swapped for WS_POPUP; others, such as visibility, stay.
    // rcMonitor takes in the task bar's area, which rcWork leaves out.
    reframe((oldWindowStyle & ~WS_OVERLAPPEDWINDOW) | WS_POPUP, info->rcMonitor);
    return true;
}

void ShellBackEnd_exitFullScreen() {
    reframe(oldWindowStyle, oldWindowRect);
}

unsigned Shell_getDisplayCount() {
    return GetSystemMetrics(SM_CMONITORS);
}

unsigned Shell_getDisplayIndexFromWindow() {
    MonitorQuery query = {.monitor = monitorOfWindow()};
    // Falls back to the first display when the monitor is not met.
    return enumerate(monitorEnumProcGetIndex, query) && query.found ? query.displayIndex : 0;
}

ScreenSize ShellBackEnd_getMainScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::optional<ScreenRect> ShellBackEnd_getDisplayBounds(unsigned displayIndex) {
    return displayRect(monitorEnumProcGetBounds, displayIndex);
}

std::optional<ScreenRect> ShellBackEnd_getSafeWindowRect(unsigned displayIndex) {
    std::optional<ScreenRect> work = displayRect(monitorEnumProcGetWorkArea, displayIndex);
    if (!work) {
        return std::nullopt;
    }
    RECT frame = {}; // grown from a point, so its left and top are negative
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    // The result is the drawing area whose frame just fits the work area. With a frame of (-8,
    // -31, 8, 8), a work area of 1920 x 1040 at (0, 0) gives 1904 x 1001 at (8, 31).
    return ScreenRect{work->x - frame.left, work->y - frame.top, work->width - (frame.right - frame.left),
                      work->height - (frame.bottom - frame.top)};
}
