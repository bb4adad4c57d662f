#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/windows/KeyMapping.h"
#include "framework/platform/shell/windows/WGLShell.h"

#include <windowsx.h>

namespace {

constexpr unsigned SCAN_CODE_MASK = 0x7F;

ShellKey keyOf(LPARAM lParam) {
    return {keyCodeOf(HIWORD(lParam) & SCAN_CODE_MASK), (GetKeyState(VK_CAPITAL) & 1) != 0};
}

// TranslateMessage has queued the character, if there is one, right behind its key.
unsigned pendingCharacter(HWND window) {
    MSG next;
    bool found = PeekMessageA(&next, window, WM_KEYDOWN, WM_UNICHAR, PM_NOREMOVE) && next.message == WM_CHAR;
    return found ? static_cast<unsigned>(next.wParam) : 0;
}

// Each of these three returns whether the message is done with, or should go on to the default procedure.

bool handleKeyMessage(HWND window, UINT message, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        ShellKey key = keyOf(lParam); // before the queue is looked at, which may move the key state on
        ShellEvent_keyDown(key, pendingCharacter(window), (HIWORD(lParam) & KF_REPEAT) != 0);
        return true;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        ShellEvent_keyUp(keyOf(lParam));
        return true;
    default:
        return message == WM_SYSCHAR; // would beep for want of a menu
    }
}

bool handleMouseMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr struct {
        MouseButton number;
        UINT down;
        UINT up;
    } BUTTONS[] = {
        {MOUSE_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP},
        {MOUSE_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP},
        {MOUSE_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP},
    };
    int x = GET_X_LPARAM(lParam);
    int y = GET_Y_LPARAM(lParam);
    for (const auto &button : BUTTONS) {
        if (message == button.down || message == button.up) {
            (message == button.down ? ShellEvent_mouseDown : ShellEvent_mouseUp)(button.number, x, y);
            return true;
        }
    }
    switch (message) {
    case WM_MOUSEMOVE:
        ShellEvent_mouseMoved(x, y);
        return true;
    case WM_CAPTURECHANGED:
        ShellEvent_mouseLost();
        return true;
    case WM_MOUSEWHEEL:
        ShellEvent_wheelTurned(GET_WHEEL_DELTA_WPARAM(wParam));
        return false;
    default:
        return false;
    }
}

bool handleWindowMessage(HWND window, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_SIZE:
    case WM_SIZING:
        // wglShell.window is not yet set while the window is being created.
        if (RECT client; GetClientRect(window, &client)) {
            ShellEvent_resized(client.right, client.bottom);
        }
        return true;
    case WM_PAINT:
        ValidateRect(window, nullptr);
        ShellEvent_paint();
        SwapBuffers(wglShell.displayContext);
        return true;
    case WM_CLOSE:
        return !ShellEvent_confirmQuit();
    case WM_DESTROY:
        if (wglShell.windowShown) {
            PostQuitMessage(0);
        }
        return true;
    case WM_ACTIVATEAPP:
        ShellEvent_activated(wParam != 0);
        return false;
    default:
        return message == WM_USER; // only wakes the loop
    }
}

} // namespace

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = handleKeyMessage(window, message, lParam) || handleMouseMessage(message, wParam, lParam) ||
                   handleWindowMessage(window, message, wParam);
    return handled ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

// A message is taken as it is seen. Peeking first and then calling GetMessageA can block, with every timer held up,
// when the message has gone in between.
bool ShellBackEnd_handleEvents() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

void ShellBackEnd_waitForEvents(std::optional<int> milliseconds) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds ? *milliseconds : INFINITE, QS_ALLINPUT);
}

void ShellBackEnd_wake() {
    PostMessageA(wglShell.window, WM_USER, 0, 0);
}

double Shell_getCurrentTime() {
    static const double frequency = [] {
        LARGE_INTEGER ticksPerSecond;
        QueryPerformanceFrequency(&ticksPerSecond);
        return static_cast<double>(ticksPerSecond.QuadPart);
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / frequency;
}
