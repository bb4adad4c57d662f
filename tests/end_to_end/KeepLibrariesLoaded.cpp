#include <dlfcn.h>

// The OpenGL driver is unloaded as the program exits, which would make its caches look like leaks.
int dlclose(void *) noexcept {
    return 0;
}
