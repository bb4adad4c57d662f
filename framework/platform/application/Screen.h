#pragma once

#include "framework/core/object/TorvoObject.h"

struct ScreenManager;

// The base of every full-window mode. A screen registers its handlers with its manager's dispatcher in `activate` and
// removes them in `deactivate`, so that only the current screen hears the events.
struct Screen : TorvoObject {
    ScreenManager *screenManager; // null until the screen is added to one

    void (*activate)(Screen *self);
    void (*deactivate)(Screen *self);
};

bool Screen_init(Screen *self);
void Screen_dispose(TorvoObject *object);
void Screen_activate(Screen *self);
void Screen_deactivate(Screen *self);
