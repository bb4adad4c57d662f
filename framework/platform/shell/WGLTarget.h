#pragma once

// The two functions that a program defines and the shell's process entry calls.

struct WGLShellConfiguration {
    // The client area, in screen pixels.
    int windowX = 20;
    int windowY = 50;
    unsigned windowWidth = 800;
    unsigned windowHeight = 600;
    const char *windowTitle = "Change configuration->windowTitle in WGLTarget_configure()";
    int iconResource = 101; // in the program's own module; Windows only

    bool doubleBuffer = true;
    int colorBits = 24;
    int alphaBits = 8;
    bool depthBuffer = false;
    int depthBits = 24;
    bool stencilBuffer = false;
    int stencilBits = 8;
    bool accumBuffer = false;
    int accumBits = 32;
    bool multisample = false;
    int sampleBuffers = 1;
    int samples = 4;
};

// Called before the window exists, to change the configuration and register the callbacks. The first four arguments
// are WinMain's own (null, null, empty and 0 on other systems); argv is UTF-8.
void WGLTarget_configure(void *instance, void *previousInstance, const char *commandLine, int showCommand, int argc,
                         char **argv, WGLShellConfiguration *configuration);

// Called with the window shown and its OpenGL context current. Ends by calling Shell_mainLoop.
void Target_init();
