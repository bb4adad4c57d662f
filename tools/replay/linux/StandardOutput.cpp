#include "tools/replay/StandardOutput.h"

// They are the only kind here.
void usePlainLineEnds() {}
