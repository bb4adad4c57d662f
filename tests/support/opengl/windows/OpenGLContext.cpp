/*
 * Makes the test's OpenGL context straight from Win32: a window class, a popup window that is
 * never shown, a pixel format on its device context, then a WGL context that is made current. The
 * order is fixed, since wglCreateContext needs the pixel format and
 * GLGraphics_initForCurrentContext a current context.
 */
#include "tests/support/opengl/OpenGLContext.h"

#include "framework/platform/shell/GLGraphics.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

OpenGLContext::OpenGLContext(unsigned width, unsigned height) {
    // CS_OWNDC gives the window one device context for life, so GetDC in resize returns the one
    // set up here, with nothing to release.
    WNDCLASSA windowClass = {.style = CS_OWNDC, .lpfnWndProc = DefWindowProcA, .lpszClassName = "test"};
    // A second object registers the same name again; that call fails, and the first class still
    // serves.
    RegisterClassA(&windowClass);
    HWND created = CreateWindowA("test", "", WS_POPUP, 0, 0, static_cast<int>(width), static_cast<int>(height), nullptr,
                                 nullptr, nullptr, nullptr);
    HDC device = GetDC(created);
    PIXELFORMATDESCRIPTOR format = {.nSize = sizeof(format),
                                    .nVersion = 1,
                                    .dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
                                    .cColorBits = 24,
                                    .cAlphaBits = 8};
    SetPixelFormat(device, ChoosePixelFormat(device, &format), &format);
    window = created;
    context = wglCreateContext(device);
    if (context == nullptr || !wglMakeCurrent(device, static_cast<HGLRC>(context))) {
        fprintf(stderr, "Error: no OpenGL context for the test: %lu\n", GetLastError());
        abort();
    }
    GLGraphics_initForCurrentContext();
}

OpenGLContext::~OpenGLContext() {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(static_cast<HGLRC>(context));
    DestroyWindow(static_cast<HWND>(window));
}

void OpenGLContext::resize(unsigned width, unsigned height) {
    auto *resized = static_cast<HWND>(window);
    SetWindowPos(resized, nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SwapBuffers(GetDC(resized)); // the driver looks at the size after a swap
}
