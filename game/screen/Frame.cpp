/*
 * Sets up a frame's projection and draws flat or textured rectangles into it with immediate OpenGL
 * calls, so beginFrame must come before the others.
 */
#include "game/screen/Frame.h"

#include <GL/glew.h>

void beginFrame() {
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // glOrtho multiplies the current matrix, so without this reset the projections would pile up
    // from frame to frame.
    glLoadIdentity();
    glOrtho(0, FRAME_WIDTH, FRAME_HEIGHT, 0, -1, 1);
}

void fillRect(PixelRect rect, ColorRGBA color) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(color.r, color.g, color.b, color.a);
    glRectf(rect.left, rect.top, rect.right, rect.bottom);
    // Blending is left off, and the colour stays changed for whatever draws next.
    glDisable(GL_BLEND);
}

void drawVeil() {
    // A quarter of the picture shows through: black turns to 0.75 grey.
    fillRect(WHOLE_FRAME, {1, 1, 1, 0.75f});
}

void drawTexturedRect(PixelRect rect, TextureRect coordinates) {
    const TexturedVertex corners[] = {
        {rect.left, rect.top, coordinates.left, coordinates.top},
        {rect.right, rect.top, coordinates.right, coordinates.top},
        {rect.right, rect.bottom, coordinates.right, coordinates.bottom},
        {rect.left, rect.bottom, coordinates.left, coordinates.bottom},
    };
    glBegin(GL_TRIANGLE_FAN);
    for (const TexturedVertex &corner : corners) {
        glTexCoord2f(corner.s, corner.t);
        glVertex2f(corner.x, corner.y);
    }
    glEnd();
}
