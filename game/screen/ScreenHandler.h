#pragma once

#include "framework/core/object/EventDispatcher.h"

struct GameScreen;

// A row of a screen's table of handlers. The event is one of ScreenEvents.h, or one of the input controller's two.
struct ScreenHandler {
    const char *event;
    EventDispatcherCallback callback;
};

template <typename Self>
bool callHandler(bool (*handler)(Self *), GameScreen *screen, void *) {
    return handler(static_cast<Self *>(screen));
}

template <typename Self, typename Data>
bool callHandler(bool (*handler)(Self *, const Data &), GameScreen *screen, void *eventData) {
    return handler(static_cast<Self *>(screen), *static_cast<const Data *>(eventData));
}

template <typename Self>
bool callHandler(bool (*handler)(Self *, Atom), GameScreen *screen, void *eventData) {
    return handler(static_cast<Self *>(screen), static_cast<Atom>(eventData));
}

// Makes a row from a function that takes its own kind of screen and, if it wants it, the event's record or the action:
//     bool mouseDown(AboutScreen *self, const MouseEvent &event);
//     on<mouseDown>(EVENT_MOUSE_DOWN)
// The function returns whether it handled the event.
template <auto handler>
constexpr ScreenHandler on(const char *event) {
    return {event, [](Atom, void *eventData, void *context) {
                return callHandler(handler, static_cast<GameScreen *>(context), eventData);
            }};
}
