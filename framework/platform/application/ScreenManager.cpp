#include "framework/platform/application/ScreenManager.h"

#include "framework/core/utilities/GrowingList.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

bool hasScreen(const ScreenManager *self, const Screen *screen) {
    Screen **end = self->screens + self->screenCount;
    return std::find(self->screens, end, screen) != end;
}

// Where the transition of that name leads from `fromScreen`, or null.
Screen *destinationOf(const ScreenManager *self, const Screen *fromScreen, const char *name) {
    for (const ScreenTransition &transition : std::span(self->transitions, self->transitionCount)) {
        if (transition.fromScreen == fromScreen && strcmp(transition.name, name) == 0) {
            return transition.toScreen;
        }
    }
    return nullptr;
}

} // namespace

ScreenManager *ScreenManager_create() {
    return createObject(ScreenManager_init);
}

bool ScreenManager_init(ScreenManager *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = ScreenManager_dispose;
    self->eventDispatcher = EventDispatcher_create();
    return true;
}

void ScreenManager_dispose(TorvoObject *object) {
    auto *self = static_cast<ScreenManager *>(object);
    disposeObject(self->eventDispatcher);
    free(self->screens);
    for (const ScreenTransition &transition : std::span(self->transitions, self->transitionCount)) {
        free(transition.name);
    }
    free(self->transitions);
    TorvoObject_dispose(self);
}

void ScreenManager_addScreen(ScreenManager *self, Screen *screen) {
    if (!hasScreen(self, screen)) {
        appendToList(self->screens, self->screenCount, screen);
        screen->screenManager = self;
    }
}

void ScreenManager_setScreen(ScreenManager *self, Screen *screen) {
    if (!hasScreen(self, screen)) {
        return;
    }
    if (self->currentScreen != nullptr) {
        self->currentScreen->deactivate(self->currentScreen);
    }
    self->currentScreen = screen;
    screen->activate(screen);
}

void ScreenManager_addTransition(ScreenManager *self, Screen *fromScreen, Screen *toScreen, const char *name) {
    if (fromScreen != toScreen && hasScreen(self, fromScreen) && hasScreen(self, toScreen) &&
        destinationOf(self, fromScreen, name) == nullptr) {
        appendToList(self->transitions, self->transitionCount, {fromScreen, toScreen, strdup(name)});
    }
}

void ScreenManager_transition(ScreenManager *self, const char *name) {
    if (Screen *destination = destinationOf(self, self->currentScreen, name)) {
        ScreenManager_setScreen(self, destination);
    }
}
