/*
 * Formats the sidebar's short texts into fixed buffers that are returned by value, and draws them
 * in a colour that shows whether they are being dragged.
 */
#include "game/editor/Label.h"

#include "framework/core/utilities/SafeStrings.h"

#include <cstdarg>

Label formatLabel(const char *format, ...) {
    Label label;
    va_list arguments;
    va_start(arguments, format);
    vsnprintf_safe(label.text, sizeof(label.text), format, arguments);
    va_end(arguments);
    return label;
}

void writeValue(TextWriter &writer, const Label &label, Point2D topLeft, bool dragged) {
    writer.text(label.text, topLeft, ANCHOR_TOP_LEFT, SMALL_TEXT, dragged ? COLOR_RED : COLOR_BLACK);
}
