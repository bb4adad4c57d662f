#pragma once

// The WGL extensions of the current context. They are needed before GLEW is loaded, and so are fetched by hand.

#include <optional>

// Nothing when the driver lacks the extension or has no such format.
std::optional<int> chooseExtendedPixelFormat(const int *attributes);

// Drivers differ in which of the two extension strings they list it in.
bool openGLListsSwapControl();
bool wglListsSwapControl();

void setSwapInterval(int interval);
