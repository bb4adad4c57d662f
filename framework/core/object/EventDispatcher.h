#pragma once

#include "framework/core/object/Atom.h"
#include "framework/core/object/TorvoObject.h"

#include <cstddef>

// Returns whether it handled the event. `eventData` is valid only during the call.
using EventDispatcherCallback = bool (*)(Atom eventID, void *eventData, void *context);

struct EventHandler {
    Atom eventID;
    EventDispatcherCallback callback;
    void *context;

    bool operator==(const EventHandler &) const = default;
};

// Delivers named events to handlers, in the order in which they were registered.
struct EventDispatcher : TorvoObject {
    size_t handlerCount;
    size_t handlerAllocatedCount;
    EventHandler *handlers;
};

EventDispatcher *EventDispatcher_create();
bool EventDispatcher_init(EventDispatcher *self);
void EventDispatcher_dispose(TorvoObject *object);

// A handler registered twice is called twice, and unregistering removes one registration.
void EventDispatcher_registerForEvent(EventDispatcher *self, Atom eventID, EventDispatcherCallback callback,
                                      void *context);
void EventDispatcher_unregisterForEvent(EventDispatcher *self, Atom eventID, EventDispatcherCallback callback,
                                        void *context);

// Calls every handler of the event and returns whether any handled it. What a handler registers or unregisters
// counts from the next dispatch.
bool EventDispatcher_dispatchEvent(EventDispatcher *self, Atom eventID, void *eventData);
