/*
 * Looks up WGL functions by name at run time and calls them when the driver has them. The lookup
 * works only while an OpenGL context is current, so one must exist even to choose the format of
 * the context that will replace it. A function that is not found is treated like an extension that
 * is not listed.
 */
#include "framework/platform/shell/windows/WGLExtensions.h"

#include "framework/platform/shell/GLGraphics.h"
#include "framework/platform/shell/windows/WGLShell.h"

#include <GL/glew.h>
#include <GL/wglew.h>
#include <bit>
#include <cstring>

namespace {

constexpr const char *SWAP_CONTROL = "WGL_EXT_swap_control";

template <typename Function>
Function entryPoint(const char *name) {
    // The general function pointer is reinterpreted as the type asked for. Null stays null, and
    // the callers test for it.
    return std::bit_cast<Function>(wglGetProcAddress(name));
}

bool wglLists(const char *extension) {
    auto getExtensions = entryPoint<PFNWGLGETEXTENSIONSSTRINGEXTPROC>("wglGetExtensionsStringEXT");
    const char *extensions = getExtensions != nullptr ? getExtensions() : nullptr;
    return extensions != nullptr && strstr(extensions, extension) != nullptr;
}

} // namespace

std::optional<int> chooseExtendedPixelFormat(const int *attributes) {
    if (!wglLists("WGL_ARB_pixel_format")) {
        return std::nullopt;
    }
    auto choose = entryPoint<PFNWGLCHOOSEPIXELFORMATARBPROC>("wglChoosePixelFormatARB");
    int format = 0;
    UINT count = 0;
    // The call can succeed and still match nothing, which only the count tells. There is room for
    // one format, so the first match is taken.
    if (choose == nullptr || !choose(wglShell.displayContext, attributes, nullptr, 1, &format, &count) || count == 0) {
        return std::nullopt;
    }
    return format;
}

bool openGLListsSwapControl() {
    return strstr(GLGraphics_getString(GL_EXTENSIONS), SWAP_CONTROL) != nullptr;
}

bool wglListsSwapControl() {
    return wglLists(SWAP_CONTROL);
}

void setSwapInterval(int interval) {
    if (auto set = entryPoint<PFNWGLSWAPINTERVALEXTPROC>("wglSwapIntervalEXT")) {
        set(interval);
    }
}
