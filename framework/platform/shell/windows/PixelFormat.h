#pragma once

#include "framework/platform/shell/WGLTarget.h"

#include <vector>
#include <windows.h>

PIXELFORMATDESCRIPTOR basicPixelFormat(const WGLShellConfiguration &configuration);

// Pairs of attribute and value for wglChoosePixelFormatARB, ending in a zero.
std::vector<int> pixelFormatAttributes(const WGLShellConfiguration &configuration);
