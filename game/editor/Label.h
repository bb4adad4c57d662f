#pragma once

#include "game/screen/QuadWriter.h"

// A short text of the sidebar, kept by value.
struct Label {
    char text[32];
};

[[gnu::format(PRINTF_DIALECT, 1, 2)]] Label formatLabel(const char *format, ...);

// A value that the author can change. It is red while it is being dragged.
void writeValue(TextWriter &writer, const Label &label, Point2D topLeft, bool dragged);
