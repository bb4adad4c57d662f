#pragma once

// What the files of the Linux back end share.

#include <SDL.h>

struct SDLShell {
    SDL_Window *window;
    SDL_GLContext glContext;
    bool closed;
};

extern SDLShell sdlShell;

// Reports the window's present size, if that is news.
void reportClientSize();

// Keeps the window painted and sized while a dialog is up. Input and close requests are dropped.
void handleEventsBehindDialog();
