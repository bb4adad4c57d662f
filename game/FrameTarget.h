#pragma once

#include "game/FrameFit.h"

#include <GL/glew.h>

// Where the screens draw: an off-screen frame that is then scaled into the window, or on a driver without framebuffer
// objects the window itself.
struct FrameTarget {
    bool noFBOCompatibilityMode;
    GLuint fboID;
    GLuint textureID;
    bool lastLinearFilter;
};

FrameTarget FrameTarget_make();

// A screen draws between these two.
void FrameTarget_begin(const FrameTarget &self, const FrameFit &fit);
void FrameTarget_present(FrameTarget &self, const FrameFit &fit, bool linearFilter);
