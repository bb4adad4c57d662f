#include "framework/platform/application/Screen.h"

bool Screen_init(Screen *self) {
    TorvoObject_init(self);
    self->dispose = Screen_dispose;
    self->screenManager = nullptr;
    self->activate = Screen_activate;
    self->deactivate = Screen_deactivate;
    return true;
}

void Screen_dispose(TorvoObject *object) {
    TorvoObject_dispose(object);
}

void Screen_activate(Screen *) {}

void Screen_deactivate(Screen *) {}
