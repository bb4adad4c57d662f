/*
 * Puts standard output in binary mode, where a line feed is written without a carriage return.
 */
#include "tools/replay/StandardOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

void usePlainLineEnds() {
    _setmode(_fileno(stdout), _O_BINARY);
}
