#pragma once

#include "framework/core/object/EventDispatcher.h"
#include "framework/core/object/TorvoObject.h"
#include "framework/platform/application/Screen.h"

#include <cstddef>

struct ScreenTransition {
    Screen *fromScreen;
    Screen *toScreen;
    char *name;
};

// Keeps one screen current, and the named ways from one to another. It does not own the screens.
struct ScreenManager : TorvoObject {
    EventDispatcher *eventDispatcher;
    Screen *currentScreen;
    size_t screenCount;
    Screen **screens;
    size_t transitionCount;
    ScreenTransition *transitions;
};

ScreenManager *ScreenManager_create();
bool ScreenManager_init(ScreenManager *self);
void ScreenManager_dispose(TorvoObject *object);

void ScreenManager_addScreen(ScreenManager *self, Screen *screen);

// Deactivates the current screen, even if it is `screen`, then activates `screen`. One that was never added is ignored.
void ScreenManager_setScreen(ScreenManager *self, Screen *screen);

// Ignored unless the two screens differ and were both added, and `fromScreen` has no transition of that name yet.
void ScreenManager_addTransition(ScreenManager *self, Screen *fromScreen, Screen *toScreen, const char *name);

// Follows the current screen's transition of that name, if it has one.
void ScreenManager_transition(ScreenManager *self, const char *name);
