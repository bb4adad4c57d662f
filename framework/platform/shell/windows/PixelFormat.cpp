/*
 * Turns the shell's configuration into the two descriptions of a pixel format that Windows takes.
 * The descriptor serves ChoosePixelFormat and SetPixelFormat, which need no extension; the
 * attribute list serves the extended choice, which can also ask for multisampling. Neither
 * function touches a window or a context.
 */
#include "framework/platform/shell/windows/PixelFormat.h"

#include <GL/glew.h>
#include <GL/wglew.h>

PIXELFORMATDESCRIPTOR basicPixelFormat(const WGLShellConfiguration &configuration) {
    DWORD flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (configuration.doubleBuffer ? PFD_DOUBLEBUFFER : 0);
    // Fields not named here are zero. Each bit count is cut to a byte, so it has to lie between 0
    // and 255.
    return {
        .nSize = sizeof(PIXELFORMATDESCRIPTOR),
        .nVersion = 1,
        .dwFlags = flags,
        .iPixelType = PFD_TYPE_RGBA,
        .cColorBits = static_cast<BYTE>(configuration.colorBits),
        .cAlphaBits = static_cast<BYTE>(configuration.alphaBits),
        .cDepthBits = static_cast<BYTE>(configuration.depthBits),
        .cStencilBits = static_cast<BYTE>(configuration.stencilBits),
        .iLayerType = PFD_MAIN_PLANE,
    };
}

std::vector<int> pixelFormatAttributes(const WGLShellConfiguration &configuration) {
    const struct {
        bool wanted;
        int attribute;
        int value;
    } choices[] = {
        {true, WGL_DRAW_TO_WINDOW_ARB, GL_TRUE},
        {true, WGL_SUPPORT_OPENGL_ARB, GL_TRUE},
        {configuration.doubleBuffer, WGL_DOUBLE_BUFFER_ARB, GL_TRUE},
        {true, WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB},
        {true, WGL_COLOR_BITS_ARB, configuration.colorBits},
        {configuration.depthBuffer, WGL_DEPTH_BITS_ARB, configuration.depthBits},
        {configuration.stencilBuffer, WGL_STENCIL_BITS_ARB, configuration.stencilBits},
        {configuration.accumBuffer, WGL_ACCUM_BITS_ARB, configuration.accumBits},
        {configuration.multisample, WGL_SAMPLE_BUFFERS_ARB, configuration.sampleBuffers},
        {configuration.multisample, WGL_SAMPLES_ARB, configuration.samples},
    };
    std::vector<int> attributes;
    for (const auto &choice : choices) {
        // An attribute that is left out puts no demand on the format. With double buffering and a
        // depth buffer but no stencil, accumulation or multisampling, six pairs and the closing
        // zero make 13 numbers.
        if (choice.wanted) {
            attributes.push_back(choice.attribute);
            attributes.push_back(choice.value);
        }
    }
    attributes.push_back(0);
    return attributes;
}
