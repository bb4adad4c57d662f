#include "framework/platform/input/InputController.h"

#include "framework/core/utilities/GrowingList.h"

#include <span>

namespace {

std::span<InputAction> actionsOf(InputController *self) {
    return {self->actions, self->actionCount};
}

bool setTriggered(InputController *self, Atom action, bool triggered) {
    for (InputAction &record : actionsOf(self)) {
        if (record.action != action) {
            continue;
        }
        if (record.triggered != triggered) {
            record.triggered = triggered;
            const char *event = triggered ? INPUT_CONTROLLER_EVENT_ACTION_DOWN : INPUT_CONTROLLER_EVENT_ACTION_UP;
            EventDispatcher_dispatchEvent(self->eventDispatcher, Atom_fromString(event), const_cast<char *>(action));
        }
        return true;
    }
    return false;
}

// Goes through the members, which a derived controller may have replaced.
bool act(InputController *self, Atom action, bool down) {
    return down ? self->triggerAction(self, action) : self->releaseAction(self, action);
}

// The walks over bindings go by index and look everything up afresh at each step, since a handler may change the map.

bool keyChanged(InputController *self, unsigned keyCode, bool down) {
    bool handled = false;
    for (unsigned index = 0; self->inputMap != nullptr && index < self->inputMap->keyBindingCount; index++) {
        const InputKeyBinding binding = self->inputMap->keyBindings[index];
        if (binding.keyCode == keyCode) {
            handled |= act(self, binding.action, down);
        }
    }
    return handled;
}

// Null for a model without bindings, and past the last one.
template <typename Binding>
const Binding *gamepadBinding(InputMap *map, int vendorID, int productID, unsigned index) {
    const InputGamepadMap *gamepad = map != nullptr ? InputMap_findGamepadMap(map, vendorID, productID) : nullptr;
    if (gamepad == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<Binding, InputButtonBinding>) {
        return index < gamepad->buttonBindingCount ? &gamepad->buttonBindings[index] : nullptr;
    } else {
        return index < gamepad->axisBindingCount ? &gamepad->axisBindings[index] : nullptr;
    }
}

bool buttonChanged(InputController *self, int vendorID, int productID, unsigned buttonID, bool down) {
    bool handled = false;
    unsigned index = 0;
    while (const auto *binding = gamepadBinding<InputButtonBinding>(self->inputMap, vendorID, productID, index++)) {
        if (binding->buttonID == buttonID) {
            handled |= act(self, binding->action, down);
        }
    }
    return handled;
}

float directionOf(const InputAxisBinding &binding) {
    if (binding.triggerThreshold != binding.releaseThreshold) {
        return binding.triggerThreshold > binding.releaseThreshold ? 1 : -1;
    }
    return binding.triggerThreshold > 0 ? 1 : -1;
}

// Only crossing a threshold acts, so a stick that trembles between the two changes nothing.
bool actOnCrossing(InputController *self, InputAxisBinding binding, float value, float lastValue) {
    const float direction = directionOf(binding);
    const float from = lastValue * direction;
    const float to = value * direction;
    const float trigger = binding.triggerThreshold * direction;
    const float release = binding.releaseThreshold * direction;
    if (from < trigger && trigger <= to) {
        return self->triggerAction(self, binding.action);
    }
    if (to < release && release <= from) {
        return self->releaseAction(self, binding.action);
    }
    return false;
}

} // namespace

InputController *InputController_create(InputMap *map, ...) {
    va_list actionNames;
    va_start(actionNames, map);
    InputController *self = InputController_vcreate(map, actionNames);
    va_end(actionNames);
    return self;
}

InputController *InputController_vcreate(InputMap *map, va_list actionNames) {
    return createObject(InputController_vinit, map, actionNames);
}

bool InputController_init(InputController *self, InputMap *map, ...) {
    va_list actionNames;
    va_start(actionNames, map);
    const bool succeeded = InputController_vinit(self, map, actionNames);
    va_end(actionNames);
    return succeeded;
}

bool InputController_vinit(InputController *self, InputMap *map, va_list actionNames) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = InputController_dispose;
    self->triggerAction = InputController_triggerAction;
    self->releaseAction = InputController_releaseAction;
    self->eventDispatcher = EventDispatcher_create();
    self->inputMap = map;
    while (const char *name = va_arg(actionNames, const char *)) {
        appendToList(self->actions, self->actionCount, {Atom_fromString(name), false});
    }
    return true;
}

void InputController_dispose(TorvoObject *object) {
    auto *self = static_cast<InputController *>(object);
    disposeObject(self->eventDispatcher);
    free(self->actions);
    TorvoObject_dispose(self);
}

bool InputController_triggerAction(InputController *self, Atom action) {
    return setTriggered(self, action, true);
}

bool InputController_releaseAction(InputController *self, Atom action) {
    return setTriggered(self, action, false);
}

bool InputController_keyDown(InputController *self, unsigned keyCode) {
    return keyChanged(self, keyCode, true);
}

bool InputController_keyUp(InputController *self, unsigned keyCode) {
    return keyChanged(self, keyCode, false);
}

bool InputController_keyModifiersChanged(InputController *self, unsigned modifierFlags) {
    for (unsigned index = 0; self->inputMap != nullptr && index < self->inputMap->keyModifierBindingCount; index++) {
        const InputKeyModifierBinding binding = self->inputMap->keyModifierBindings[index];
        const bool isDown = (modifierFlags & binding.modifierBit) != 0;
        const bool wasDown = (self->lastModifiers & binding.modifierBit) != 0;
        if (isDown != wasDown) {
            act(self, binding.action, isDown);
        }
    }
    self->lastModifiers = modifierFlags;
    return false;
}

bool InputController_gamepadButtonDown(InputController *self, int vendorID, int productID, unsigned buttonID) {
    return buttonChanged(self, vendorID, productID, buttonID, true);
}

bool InputController_gamepadButtonUp(InputController *self, int vendorID, int productID, unsigned buttonID) {
    return buttonChanged(self, vendorID, productID, buttonID, false);
}

bool InputController_gamepadAxisMoved(InputController *self, int vendorID, int productID, unsigned axisID, float value,
                                      float lastValue) {
    bool handled = false;
    unsigned index = 0;
    while (const auto *binding = gamepadBinding<InputAxisBinding>(self->inputMap, vendorID, productID, index++)) {
        if (binding->axisID == axisID) {
            handled |= actOnCrossing(self, *binding, value, lastValue);
        }
    }
    return handled;
}

void InputController_releaseAllActions(InputController *self) {
    self->lastModifiers = 0;
    for (const InputAction &record : actionsOf(self)) {
        if (record.triggered) {
            self->releaseAction(self, record.action);
        }
    }
}

void InputController_reset(InputController *self) {
    self->lastModifiers = 0;
    for (InputAction &record : actionsOf(self)) {
        record.triggered = false;
    }
}
