#include "tests/support/opengl/OpenGLContext.h"

#include "framework/platform/shell/GLGraphics.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

OpenGLContext::OpenGLContext(unsigned width, unsigned height) {
    // Video stays up for the whole run: loading the driver is slow, and unloading it makes its caches look like leaks.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_LoadLibrary(nullptr);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    auto *created = SDL_CreateWindow("", 0, 0, static_cast<int>(width), static_cast<int>(height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    window = created;
    context = created != nullptr ? SDL_GL_CreateContext(created) : nullptr;
    if (context == nullptr) {
        fprintf(stderr, "Error: no OpenGL context for the test: %s\n", SDL_GetError());
        abort();
    }
    GLGraphics_initForCurrentContext();
}

OpenGLContext::~OpenGLContext() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(static_cast<SDL_Window *>(window));
}

void OpenGLContext::resize(unsigned width, unsigned height) {
    auto *resized = static_cast<SDL_Window *>(window);
    SDL_SetWindowSize(resized, static_cast<int>(width), static_cast<int>(height));
    SDL_GL_SwapWindow(resized); // the driver looks at the size after a swap
}
