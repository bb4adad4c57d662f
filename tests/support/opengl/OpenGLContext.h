#pragma once

// A new OpenGL context on a hidden, double-buffered window, current with GLEW loaded until the object goes.
// The test needs a display: give drenchfall_test the DISPLAY option.
class OpenGLContext {
public:
    explicit OpenGLContext(unsigned width = 640, unsigned height = 480);
    OpenGLContext(const OpenGLContext &) = delete;
    OpenGLContext &operator=(const OpenGLContext &) = delete;
    ~OpenGLContext();

    // Changes the size of the default framebuffer, whose contents are lost. The viewport stays.
    void resize(unsigned width, unsigned height);

private:
    void *window;
    void *context;
};
