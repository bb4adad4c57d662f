// Preloaded into a program, this writes a byte to its standard output for every frame that it presents.

#include <SDL.h>
#include <dlfcn.h>
#include <tuple>
#include <unistd.h>

void SDL_GL_SwapWindow(SDL_Window *window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window *)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    std::ignore = write(STDOUT_FILENO, ".", 1);
}
