#include "tools/resources/ResourceTool.h"
#include "tools/resources/levels/Levels.h"
#include "tools/resources/pictures/PictureResources.h"
#include "tools/resources/sounds/Sounds.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const std::initializer_list<ResourceGroup> GROUPS = {
    {"pictures", makePictureResources},
    {"sounds", makeSounds},
    {"levels", makeLevels},
};

// The C library picks its sin, exp and pow by processor, and the variants differ in their last bits. It chooses as a
// program loads, so the tool starts itself again with the plain ones, which every x86-64 machine has.
bool restartWithPlainMaths(char **arguments) {
    constexpr const char *VARIABLE = "GLIBC_TUNABLES";
    constexpr std::string_view PLAIN = "glibc.cpu.hwcaps=-AVX,-AVX2,-FMA,-FMA4";
    const char *current = getenv(VARIABLE);
    if (current != nullptr && current == PLAIN) {
        return true;
    }
    return setenv(VARIABLE, PLAIN.data(), 1) == 0 && execv("/proc/self/exe", arguments) == 0;
}

} // namespace

int main(int argc, char **argv) {
    if (!restartWithPlainMaths(argv)) {
        perror("Error: Couldn't restart");
        return EXIT_FAILURE;
    }
    Mistakes mistakes = runResourceTool(".", GROUPS, {argv + 1, argv + argc});
    for (const std::string &mistake : mistakes) {
        fprintf(stderr, "%s\n", mistake.c_str());
    }
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
