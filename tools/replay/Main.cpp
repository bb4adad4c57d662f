/*
 * Sets the line ends before anything is printed, then passes on the arguments without the
 * program's name.
 */
#include "tools/replay/Command.h"
#include "tools/replay/StandardOutput.h"

int main(int argumentCount, char **arguments) {
    usePlainLineEnds();
    return runReplayCommand({arguments + 1, arguments + argumentCount});
}
