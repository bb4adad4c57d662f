#pragma once

#include "tests/support/opengl/OpenGLContext.h"

#include <GL/glew.h>
#include <array>
#include <gtest/gtest.h>

// A real, black frame with one unit to the pixel and y growing downward, as in the game.
class Canvas : public testing::Test {
protected:
    using Pixel = std::array<GLubyte, 3>;
    static constexpr int SIZE = 160;

    Canvas() {
        glViewport(0, 0, SIZE, SIZE);
        glOrtho(0, SIZE, SIZE, 0, -1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    static Pixel pixelAt(int x, int y) {
        Pixel pixel = {};
        glReadPixels(x, SIZE - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

private:
    OpenGLContext context{SIZE, SIZE};
};
