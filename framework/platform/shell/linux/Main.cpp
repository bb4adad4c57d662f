#include "framework/platform/shell/GLGraphics.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/WGLTarget.h"
#include "framework/platform/shell/linux/SDLShell.h"

#include <cstdio>
#include <cstdlib>

SDLShell sdlShell;

namespace {

void require(bool succeeded, const char *call) {
    if (!succeeded) {
        fprintf(stderr, "%s failed! SDL_GetError(): %s\n", call, SDL_GetError());
        exit(EXIT_FAILURE);
    }
}

// Takes back what SDL does on its own initiative, so that the window behaves as it does on Windows.
void startVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland"); // with neither, SDL would run on unseen
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "SDL_InitSubSystem");
}

void requestBasicFormat(const WGLShellConfiguration &configuration) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, configuration.doubleBuffer);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, configuration.depthBuffer ? configuration.depthBits : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, configuration.stencilBuffer ? configuration.stencilBits : 0);
}

void requestFullFormat(const WGLShellConfiguration &configuration) {
    requestBasicFormat(configuration);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, configuration.colorBits / 3);
    }
    for (SDL_GLattr channel :
         {SDL_GL_ACCUM_RED_SIZE, SDL_GL_ACCUM_GREEN_SIZE, SDL_GL_ACCUM_BLUE_SIZE, SDL_GL_ACCUM_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, configuration.accumBuffer ? configuration.accumBits / 4 : 0);
    }
    if (configuration.multisample) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, configuration.sampleBuffers);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, configuration.samples);
    }
}

SDL_Window *createWindow(const WGLShellConfiguration &configuration) {
    return SDL_CreateWindow(configuration.windowTitle, configuration.windowX, configuration.windowY,
                            static_cast<int>(configuration.windowWidth), static_cast<int>(configuration.windowHeight),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
}

// A driver that cannot give everything that was asked for still gives a plain window.
void createWindowAndContext(const WGLShellConfiguration &configuration) {
    requestFullFormat(configuration);
    sdlShell.window = createWindow(configuration);
    if (sdlShell.window == nullptr) {
        requestBasicFormat(configuration);
        sdlShell.window = createWindow(configuration);
    }
    require(sdlShell.window != nullptr, "SDL_CreateWindow");
    sdlShell.glContext = SDL_GL_CreateContext(sdlShell.window);
    require(sdlShell.glContext != nullptr, "SDL_GL_CreateContext");
}

void showWindow(const WGLShellConfiguration &configuration) {
    SDL_ShowWindow(sdlShell.window);
    // The window manager has put the frame, not the client area, at the position. Once SDL has heard how large that
    // frame is, it allows for it.
    SDL_PumpEvents();
    SDL_SetWindowPosition(sdlShell.window, configuration.windowX, configuration.windowY);
}

void destroyGLContext() {
    SDL_GL_DeleteContext(sdlShell.glContext);
}

} // namespace

int main(int argc, char **argv) {
    startVideo(); // first, since the program may ask about the displays while it configures
    WGLShellConfiguration configuration;
    WGLTarget_configure(nullptr, nullptr, "", 0, argc, argv, &configuration);

    createWindowAndContext(configuration);
    GLGraphics_initForCurrentContext();
    ShellBackEnd_setSwapInterval(1);
    showWindow(configuration);
    ShellEvent_shown(configuration);
    atexit(destroyGLContext);

    Target_init();
    return EXIT_SUCCESS;
}
