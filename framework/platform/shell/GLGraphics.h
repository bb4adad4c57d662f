#pragma once

// Loads the extension entry points for the current OpenGL context, and records the API version.
void GLGraphics_init(unsigned apiVersion);

// 0 until GLGraphics_init has run.
unsigned GLGraphics_getOpenGLAPIVersion();

// 1 for a driver whose shaders can be used, otherwise 0.
unsigned GLGraphics_chooseAPIVersion(const char *extensions, const char *renderer);

// glGetString as text; empty without a current context.
const char *GLGraphics_getString(unsigned name);

// GLGraphics_init with the version that suits the current context.
void GLGraphics_initForCurrentContext();
