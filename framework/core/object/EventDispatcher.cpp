/*
 * Keeps a growing list of handler records and calls those whose event matches. Registration
 * appends and dispatch walks from the front; unregistering looks for a record equal in event,
 * callback and context.
 */
#include "framework/core/object/EventDispatcher.h"

#include "framework/core/utilities/GrowingList.h"

#include <vector>

EventDispatcher *EventDispatcher_create() {
    return createObject(EventDispatcher_init);
}

bool EventDispatcher_init(EventDispatcher *self) {
    TorvoObject_init(self);
    self->dispose = EventDispatcher_dispose;
    self->handlerCount = 0;
    self->handlerAllocatedCount = 1;
    self->handlers = nullptr;
    resizeList(self->handlers, self->handlerAllocatedCount);
    return true;
}

void EventDispatcher_dispose(TorvoObject *object) {
    auto *self = static_cast<EventDispatcher *>(object);
    free(self->handlers);
    TorvoObject_dispose(self);
}

void EventDispatcher_registerForEvent(EventDispatcher *self, Atom eventID, EventDispatcherCallback callback,
                                      void *context) {
    appendToList(self->handlers, self->handlerCount, self->handlerAllocatedCount, {eventID, callback, context});
}

void EventDispatcher_unregisterForEvent(EventDispatcher *self, Atom eventID, EventDispatcherCallback callback,
                                        void *context) {
    EventHandler *end = self->handlers + self->handlerCount;
    EventHandler *found = std::find(self->handlers, end, EventHandler{eventID, callback, context});
    if (found != end) {
        removeFromList(self->handlers, self->handlerCount, found - self->handlers);
    }
}

bool EventDispatcher_dispatchEvent(EventDispatcher *self, Atom eventID, void *eventData) {
    // Walks a copy, because a handler may register or unregister during the loop and so move the
    // live list. One that is unregistered midway is still called in this round, so its context
    // must stay valid until the dispatch ends.
    const std::vector<EventHandler> snapshot(self->handlers, self->handlers + self->handlerCount);
    bool handled = false;
    for (const EventHandler &handler : snapshot) {
        if (handler.eventID == eventID) {
            // `|=` still makes the call when `handled` is already true, so one handler can't keep
            // the event from the later ones.
            handled |= handler.callback(eventID, eventData, handler.context);
        }
    }
    return handled;
}
