#include "framework/platform/shell/GLGraphics.h"

#include <GL/glew.h>
#include <cstdio>
#include <cstring>

namespace {

unsigned openGLAPIVersion;

} // namespace

void GLGraphics_init(unsigned apiVersion) {
    if (GLenum error = glewInit(); error != GLEW_OK) {
        fprintf(stderr, "Warning: glewInit() failed: %s\n", reinterpret_cast<const char *>(glewGetErrorString(error)));
    }
    openGLAPIVersion = apiVersion;
}

unsigned GLGraphics_getOpenGLAPIVersion() {
    return openGLAPIVersion;
}

unsigned GLGraphics_chooseAPIVersion(const char *extensions, const char *renderer) {
    return strstr(extensions, "GL_ARB_shader_objects") != nullptr && strstr(renderer, "GMA") == nullptr ? 1 : 0;
}

const char *GLGraphics_getString(unsigned name) {
    const GLubyte *text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char *>(text) : "";
}

void GLGraphics_initForCurrentContext() {
    GLGraphics_init(
        GLGraphics_chooseAPIVersion(GLGraphics_getString(GL_EXTENSIONS), GLGraphics_getString(GL_RENDERER)));
}
