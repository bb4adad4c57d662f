/*
 * Starts the program on Windows: it converts the arguments, has the target fill in the
 * configuration, and then builds the window class, the window and the OpenGL context in that
 * order, since each needs the one before. The handles go into wglShell, through which the rest of
 * the back end reaches them. A failed step on the way prints the Windows error code and ends the
 * process. Only when the window is shown does control pass to the target.
 */
#include "framework/platform/shell/GLGraphics.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/WGLTarget.h"
#include "framework/platform/shell/windows/PixelFormat.h"
#include "framework/platform/shell/windows/WGLExtensions.h"
#include "framework/platform/shell/windows/WGLShell.h"

#include <cstdio>
#include <cstdlib>
#include <shellapi.h>

// Static storage makes this all zero at first, so windowShown is false while the first window is
// made and destroyed.
WGLShell wglShell;

namespace {

constexpr const char *WINDOW_CLASS = "wglshell";

// The error code is read here, so the call being checked must be the last Windows call before this
// one. The format needs exactly one %ld.
void require(bool succeeded, const char *failureFormat) {
    if (!succeeded) {
        fprintf(stderr, failureFormat, static_cast<long>(GetLastError()));
        exit(EXIT_FAILURE);
    }
}

char *toUTF8(const wchar_t *text) {
    // A length of -1 means the text ends in a zero, which is then counted in the size and
    // converted too. The buffer is zeroed, so a failed conversion, of size 0, gives an empty
    // string.
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    auto *converted = new char[size + 1]();
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted, size, nullptr, nullptr);
    return converted;
}

// Never freed, since the program may keep them.
char **getArguments(int *argc) {
    wchar_t **wideArguments = CommandLineToArgvW(GetCommandLineW(), argc);
    // The extra entry stays null, ending the list as C programs expect of argv.
    auto **argv = new char *[*argc + 1]();
    for (int index = 0; index < *argc; index++) {
        argv[index] = toUTF8(wideArguments[index]);
    }
    LocalFree(wideArguments);
    return argv;
}

void registerWindowClass(HINSTANCE instance, const WGLShellConfiguration &configuration) {
    WNDCLASSEXA windowClass = {
        .cbSize = sizeof(windowClass),
        .style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW,
        .lpfnWndProc = windowProc,
        .hInstance = instance,
        .hIcon = LoadIconA(instance, MAKEINTRESOURCEA(configuration.iconResource)),
        .hCursor = LoadCursorA(nullptr, IDC_ARROW),
        .lpszClassName = WINDOW_CLASS,
    };
    require(RegisterClassExA(&windowClass) != 0, "RegisterClassEx failed! GetLastError(): %ld\n");
}

void createWindow(HINSTANCE instance, const WGLShellConfiguration &configuration) {
    RECT rect = {0, 0, static_cast<LONG>(configuration.windowWidth), static_cast<LONG>(configuration.windowHeight)};
    OffsetRect(&rect, configuration.windowX, configuration.windowY);
    // The configuration gives the drawing area, and this grows it outward by the frame. With
    // borders of 8 pixels and 31 at the top, 640 x 480 at (100, 100) becomes 656 x 519 at (92,
    // 69), and the drawing area still starts at (100, 100).
    AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
    wglShell.window =
        CreateWindowExA(0, WINDOW_CLASS, configuration.windowTitle, WS_OVERLAPPEDWINDOW, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
    require(wglShell.window != nullptr, "CreateWindow failed! GetLastError(): %ld\n");
    wglShell.displayContext = GetDC(wglShell.window);
}

void createContext(int format, const PIXELFORMATDESCRIPTOR &descriptor) {
    // The format must be set first, because wglCreateContext makes a context for the format that
    // the device context has at that moment.
    require(SetPixelFormat(wglShell.displayContext, format, &descriptor),
            "SetPixelFormat failed! GetLastError(): %ld\n");
    wglShell.glContext = wglCreateContext(wglShell.displayContext);
    require(wglShell.glContext != nullptr, "wglCreateContext failed! GetLastError(): %ld\n");
    wglMakeCurrent(wglShell.displayContext, wglShell.glContext);
}

// Takes no arguments and reads wglShell, so that it can also be handed to atexit.
void destroyGLContext() {
    wglDeleteContext(wglShell.glContext);
}

void destroyWindowAndContext() {
    // Undoes createContext and createWindow in reverse: the context is let go before it is
    // deleted, and the device context is released while its window still exists.
    wglMakeCurrent(nullptr, nullptr);
    destroyGLContext();
    ReleaseDC(wglShell.window, wglShell.displayContext);
    DestroyWindow(wglShell.window);
}

// Asking for an extended format takes a context, and a window's format is set for good: hence the second window.
void createWindowAndContext(HINSTANCE instance, const WGLShellConfiguration &configuration) {
    createWindow(instance, configuration);
    PIXELFORMATDESCRIPTOR descriptor = basicPixelFormat(configuration);
    int basicFormat = ChoosePixelFormat(wglShell.displayContext, &descriptor);
    require(basicFormat != 0, "ChoosePixelFormat failed! GetLastError(): %ld\n");
    createContext(basicFormat, descriptor);

    // The attribute vector is a temporary that lives until the call returns, which is as long as
    // its data is needed. When no format comes back, the first window and its basic format are
    // kept.
    if (std::optional<int> format = chooseExtendedPixelFormat(pixelFormatAttributes(configuration).data())) {
        destroyWindowAndContext();
        createWindow(instance, configuration);
        require(wglShell.displayContext != nullptr, "GetDC failed! GetLastError(): %ld\n");
        createContext(*format, descriptor);
    }
}

} // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the declaration is Windows' own
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
    WGLShellConfiguration configuration;
    int argc = 0;
    char **argv = getArguments(&argc);
    WGLTarget_configure(instance, previousInstance, commandLine, showCommand, argc, argv, &configuration);

    registerWindowClass(instance, configuration);
    createWindowAndContext(instance, configuration);
    // Needs the current context that createWindowAndContext leaves behind.
    GLGraphics_initForCurrentContext();
    if (openGLListsSwapControl() || wglListsSwapControl()) {
        setSwapInterval(1);
    }
    ShowWindow(wglShell.window, showCommand);
    wglShell.windowShown = true;
    ShellEvent_shown(configuration);
    // Registered only now, when the context is the final one. It runs on a call to exit as well as
    // on a return from here.
    atexit(destroyGLContext);

    Target_init();
    return EXIT_SUCCESS;
}
