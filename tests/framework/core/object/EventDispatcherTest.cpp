/*
 * Registers handlers with a dispatcher and reads the order of their calls from a string.
 * Dispatching passes that string as the event's data, each note handler appends its letter, and
 * the result tells whether a handler reported the event as handled.
 */
#include "framework/core/object/EventDispatcher.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The event's data is the log; each handler adds its letter.
template <char letter, bool handled = false>
bool note(Atom, void *eventData, void *) {
    *static_cast<std::string *>(eventData) += letter;
    return handled;
}

bool replaceAWithB(Atom event, void *, void *context) {
    auto *dispatcher = static_cast<EventDispatcher *>(context);
    // A registration is matched by event, function and context, so the handler must pass the same
    // context it was registered with to remove itself.
    EventDispatcher_unregisterForEvent(dispatcher, event, replaceAWithB, context);
    EventDispatcher_unregisterForEvent(dispatcher, event, note<'a'>, nullptr);
    EventDispatcher_registerForEvent(dispatcher, event, note<'b'>, nullptr);
    return false;
}

struct EventDispatcherTest : testing::Test {
    EventDispatcher *dispatcher = EventDispatcher_create();
    Atom event = Atom_fromString("event");

    ~EventDispatcherTest() override { disposeObject(dispatcher); }

    // The handlers' letters, and a "!" when the event was handled.
    std::string dispatch() {
        std::string log;
        bool handled = EventDispatcher_dispatchEvent(dispatcher, event, &log);
        return handled ? log + "!" : log;
    }
};

} // namespace

TEST_F(EventDispatcherTest, CallsEveryRegistrationOfTheEventInOrder) {
    EXPECT_EQ(dispatch(), "");
    EventDispatcher_registerForEvent(dispatcher, event, note<'a'>, nullptr);
    EventDispatcher_registerForEvent(dispatcher, Atom_fromString("other"), note<'x'>, nullptr);
    EventDispatcher_registerForEvent(dispatcher, event, note<'b', true>, nullptr);
    EventDispatcher_registerForEvent(dispatcher, event, note<'a'>, nullptr);
    // The "b" handler reports the event as handled, yet the handler after it still runs.
    EXPECT_EQ(dispatch(), "aba!");

    EventDispatcher_unregisterForEvent(dispatcher, event, note<'b', true>, this); // another context: no match
    // Removes one registration, the earliest match, so the later "a" remains behind "b".
    EventDispatcher_unregisterForEvent(dispatcher, event, note<'a'>, nullptr);
    EXPECT_EQ(dispatch(), "ba!");
}

TEST_F(EventDispatcherTest, ChangesMadeByAHandlerCountFromTheNextDispatch) {
    EventDispatcher_registerForEvent(dispatcher, event, replaceAWithB, dispatcher);
    EventDispatcher_registerForEvent(dispatcher, event, note<'a'>, nullptr);
    // The first dispatch still calls "a", already unregistered by then, and not yet the new "b".
    EXPECT_EQ(dispatch(), "a");
    EXPECT_EQ(dispatch(), "b");
}
