#pragma once

// What the files of the Windows back end share.

#include <windows.h>

struct WGLShell {
    HWND window;
    HDC displayContext;
    HGLRC glContext;
    bool windowShown; // until then, destroying the window does not end the main loop
};

extern WGLShell wglShell;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
