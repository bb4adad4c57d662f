/*
 * Draws the shipped air bubble shader into a small offscreen context and compares the number of
 * lit pixels with the area of a circle.
 */
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/graphics/GLSLShader.h"
#include "tests/support/opengl/OpenGLContext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr int METER_RADIUS = 50;
constexpr int METER_SIZE = 2 * METER_RADIUS;

// How many pixels of a black meter the bubble lights up.
double litPixels(GLSLShader *shader, float radius) {
    // Sets the uniform of the active program, so the shader has to be activated before this is
    // called. The square from -1 to 1 fills the view, as no matrix has been set.
    glClear(GL_COLOR_BUFFER_BIT);
    glUniform1f(GLSLShader_getUniformLocation(shader, "radius"), radius);
    glBegin(GL_QUADS);
    for (auto [x, y] : {std::pair(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
        glTexCoord2i(x, y);
        glVertex2i(x, y);
    }
    glEnd();
    GLubyte reds[METER_SIZE * METER_SIZE];
    // Rows are padded to four bytes by default; 100 bytes need no padding, so the array fits
    // exactly.
    glReadPixels(0, 0, METER_SIZE, METER_SIZE, GL_RED, GL_UNSIGNED_BYTE, reds);
    return static_cast<double>(std::ranges::count_if(reds, [](GLubyte red) { return red > 0; }));
}

TEST(AirBubble, FillsADiscOfItsRadius) {
    OpenGLContext context(METER_SIZE, METER_SIZE);
    GLSLShader *shader = GLSLShader_createWithFiles("Resources/air_bubble.vert", "Resources/air_bubble.frag", nullptr);
    ASSERT_NE(shader, nullptr);
    // Declared after the context, so the shader is disposed of while the context still exists.
    ScopeGuard disposer([&] { disposeObject(shader); });
    GLSLShader_activate(shader);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (float radius : {1.0f, 0.5f, 0.2f, 0.0f}) {
        // A radius of 0.5 gives about 1963 pixels, give or take 59. For 0 the tolerance is 0 as
        // well, so not one pixel may be lit.
        double area = std::numbers::pi * radius * radius * METER_RADIUS * METER_RADIUS;
        EXPECT_NEAR(litPixels(shader, radius), area, area * 0.03) << radius;
    }
}

} // namespace
