/*
 * Tries ever shorter versions of a text, measuring each, until one fits both the width and the
 * buffer.
 */
#include "game/screen/FittedText.h"

#include "framework/core/utilities/SafeStrings.h"
#include "game/screen/QuadWriter.h"

#include <algorithm>

FittedText fitText(const GLBitmapFont *font, std::string_view text, float size, float maxWidth) {
    FittedText fitted;
    for (size_t kept = std::min(text.size(), sizeof(fitted.string));; kept--) {
        // The head gets the odd character: of 5 kept, 3 lead and 2 end the line.
        const std::string_view head = text.substr(0, kept - kept / 2);
        const std::string_view tail = text.substr(text.size() - kept / 2);
        const size_t length =
            snprintf_safe(fitted.string, sizeof(fitted.string), "%.*s%s%.*s", static_cast<int>(head.size()),
                          head.data(), kept < text.size() ? "..." : "", static_cast<int>(tail.size()), tail.data());
        fitted.width = textWidth(font, fitted.string, size);
        // With nothing kept the result is returned even if the dots alone are too wide, so the
        // loop ends.
        if (kept == 0 || (length < sizeof(fitted.string) && fitted.width <= maxWidth)) {
            return fitted;
        }
    }
}
