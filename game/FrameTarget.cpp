/*
 * Gives the screens a surface to draw on and brings it to the window. With framebuffer objects,
 * begin redirects drawing into a texture of the frame's size, and present draws that texture
 * scaled over a black window. Without them, begin confines drawing to the frame's place in the
 * window itself, and present only lifts the limit. Both calls need the context for which the
 * target was made, and should get the same fit.
 */
#include "game/FrameTarget.h"

#include "framework/platform/shell/GLGraphics.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr GLenum FRAME_TEXTURE = GL_TEXTURE_RECTANGLE_ARB;

// Acts on the texture that is bound at the moment, so the frame's texture must be bound first.
void setFilter(bool linear) {
    glTexParameteri(FRAME_TEXTURE, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(FRAME_TEXTURE, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
}

GLuint createFrameTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(FRAME_TEXTURE, texture);
    glTexParameteri(FRAME_TEXTURE, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(FRAME_TEXTURE, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Matches the false that lastLinearFilter starts with, so present sets the filter only when
    // the wish changes.
    setFilter(false);
    // Null reserves the storage without filling it.
    glTexImage2D(FRAME_TEXTURE, 0, GL_RGBA8, FRAME_WIDTH, FRAME_HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(FRAME_TEXTURE, 0);
    return texture;
}

GLuint createFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffersEXT(1, &framebuffer);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, FRAME_TEXTURE, texture, 0);
    if (GLenum status = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT); status != GL_FRAMEBUFFER_COMPLETE_EXT) {
        // Only reported: the framebuffer is returned all the same.
        fprintf(stderr, "Framebuffer incomplete: 0x%X\n", status);
    }
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return framebuffer;
}

void clearWindow(const FrameFit &fit) {
    glViewport(0, 0, static_cast<GLsizei>(fit.windowWidth), static_cast<GLsizei>(fit.windowHeight));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The frame then spans -4/3 to 4/3 across and -1 to 1 upward.
void projectFrame(const FrameFit &fit) {
    // The shorter way keeps the frame's own extent and the other grows to take in the bars. A
    // window of 1920 x 1080 spans 1.78 to each side, of which the frame takes 1.33; a square one
    // spans 1.33 up and down, of which it takes 1.
    const float halfWidth = fit.isWide() ? fit.aspect : FRAME_ASPECT;
    const float halfHeight = fit.isWide() ? 1 : FRAME_ASPECT / fit.aspect;
    glLoadIdentity();
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, -1, 1);
    glScalef(fit.scale, fit.scale, 1);
}

} // namespace

FrameTarget FrameTarget_make() {
    if (strstr(GLGraphics_getString(GL_EXTENSIONS), "GL_EXT_framebuffer_object") == nullptr) {
        // The ids stay 0, and begin and present go by the flag without using them.
        return {.noFBOCompatibilityMode = true};
    }
    const GLuint texture = createFrameTexture();
    return {.fboID = createFramebuffer(texture), .textureID = texture};
}

void FrameTarget_begin(const FrameTarget &self, const FrameFit &fit) {
    if (!self.noFBOCompatibilityMode) {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, self.fboID);
        // The window's size plays no part here; the fit matters only once the frame is presented.
        glViewport(0, 0, FRAME_WIDTH, FRAME_HEIGHT);
        return;
    }
    // Comes before the scissor test is switched on, so that the bars are blackened too.
    clearWindow(fit);
    const auto [x, y, width, height] = frameRectOf(fit);
    glViewport(x, y, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    // Clearing ignores the viewport, and would whiten the bars too.
    glScissor(x, y, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glEnable(GL_SCISSOR_TEST);
}

void FrameTarget_present(FrameTarget &self, const FrameFit &fit, bool linearFilter) {
    if (self.noFBOCompatibilityMode) {
        // Left on, it would keep the next clearWindow from reaching the bars.
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    clearWindow(fit);
    projectFrame(fit);

    glEnable(FRAME_TEXTURE);
    glBindTexture(FRAME_TEXTURE, self.textureID);
    if (linearFilter != self.lastLinearFilter) {
        self.lastLinearFilter = linearFilter;
        setFilter(linearFilter);
    }
    // The current colour tints a texture by default, and a screen may have left another one set.
    glColor4f(1, 1, 1, 1);
    // A rectangle texture is addressed in texels, not from 0 to 1, hence the frame's size as
    // coordinates.
    drawTexturedRect({.left = -FRAME_ASPECT, .right = FRAME_ASPECT, .top = 1, .bottom = -1},
                     {.left = 0, .right = FRAME_WIDTH, .bottom = 0, .top = FRAME_HEIGHT});
    glDisable(FRAME_TEXTURE);
    glBindTexture(FRAME_TEXTURE, 0);
}
