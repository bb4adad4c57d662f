// The least that a program like the game must do: a window with one textured quad. The game is measured against it.

#include <GL/gl.h>
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window *window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        return 1;
    }
    const GLuint checks[] = {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, checks);
    glEnable(GL_TEXTURE_2D);

    constexpr GLint CORNERS[][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    while (SDL_QuitRequested() == SDL_FALSE) {
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_TRIANGLE_FAN);
        for (const GLint *corner : CORNERS) {
            glTexCoord2iv(corner);
            glVertex2iv(corner);
        }
        glEnd();
        SDL_GL_SwapWindow(window);
    }
    return 0;
}
