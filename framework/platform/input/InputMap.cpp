#include "framework/platform/input/InputMap.h"

#include "framework/core/utilities/GrowingList.h"

#include <algorithm>
#include <span>

namespace {

// One of the map's lists of bindings, seen through its two fields.
template <typename Binding>
struct BindingList {
    Binding *&bindings;
    unsigned &count;

    template <typename Test>
    Binding *find(Test matches) const {
        Binding *found = std::find_if(bindings, bindings + count, matches);
        return found == bindings + count ? nullptr : found;
    }

    void append(Binding binding) const { appendToList(bindings, count, binding); }

    void appendOnce(Binding binding) const {
        if (std::find(bindings, bindings + count, binding) == bindings + count) {
            append(binding);
        }
    }

    template <typename Test>
    void removeFirst(Test matches) const {
        if (Binding *found = find(matches)) {
            removeFromList(bindings, count, found - bindings);
        }
    }

    template <typename Test>
    void removeAll(Test matches) const {
        count = static_cast<unsigned>(std::remove_if(bindings, bindings + count, matches) - bindings);
    }
};

BindingList<InputKeyBinding> keys(InputMap *map) {
    return {map->keyBindings, map->keyBindingCount};
}

BindingList<InputKeyModifierBinding> keyModifiers(InputMap *map) {
    return {map->keyModifierBindings, map->keyModifierBindingCount};
}

BindingList<InputButtonBinding> buttons(InputGamepadMap *gamepad) {
    return {gamepad->buttonBindings, gamepad->buttonBindingCount};
}

BindingList<InputAxisBinding> axes(InputGamepadMap *gamepad) {
    return {gamepad->axisBindings, gamepad->axisBindingCount};
}

std::span<InputGamepadMap> gamepads(InputMap *map) {
    return {map->gamepadMaps, map->gamepadMapCount};
}

template <typename Binding>
auto equalTo(Binding wanted) {
    return [wanted](const Binding &binding) { return binding == wanted; };
}

auto forAction(Atom action) {
    return [action](const auto &binding) { return binding.action == action; };
}

auto forActionOnAxis(Atom action, unsigned axisID) {
    return [=](const InputAxisBinding &binding) { return binding.action == action && binding.axisID == axisID; };
}

bool isForModel(const InputGamepadMap &gamepad, int vendorID, int productID) {
    return gamepad.vendorID == vendorID && gamepad.productID == productID;
}

InputGamepadMap *findOrAddGamepadMap(InputMap *map, int vendorID, int productID) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(map, vendorID, productID)) {
        return gamepad;
    }
    return &appendToList(map->gamepadMaps, map->gamepadMapCount, {.vendorID = vendorID, .productID = productID});
}

} // namespace

InputMap *InputMap_create() {
    return createObject(InputMap_init);
}

bool InputMap_init(InputMap *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = InputMap_dispose;
    return true;
}

void InputMap_dispose(TorvoObject *object) {
    auto *self = static_cast<InputMap *>(object);
    free(self->keyBindings);
    free(self->keyModifierBindings);
    for (InputGamepadMap &gamepad : gamepads(self)) {
        free(gamepad.buttonBindings);
        free(gamepad.axisBindings);
    }
    free(self->gamepadMaps);
    TorvoObject_dispose(self);
}

InputGamepadMap *InputMap_findGamepadMap(InputMap *self, int vendorID, int productID) {
    for (InputGamepadMap &gamepad : gamepads(self)) {
        if (isForModel(gamepad, vendorID, productID)) {
            return &gamepad;
        }
    }
    return nullptr;
}

bool InputMap_isKeyBound(InputMap *self, Atom action, unsigned keyCode) {
    return keys(self).find(equalTo(InputKeyBinding{action, keyCode})) != nullptr;
}

bool InputMap_isKeyModifierBound(InputMap *self, Atom action, unsigned modifierBit) {
    return keyModifiers(self).find(equalTo(InputKeyModifierBinding{action, modifierBit})) != nullptr;
}

bool InputMap_isButtonBound(InputMap *self, Atom action, int vendorID, int productID, unsigned buttonID) {
    return std::ranges::any_of(gamepads(self), [=](InputGamepadMap &gamepad) {
        return isForModel(gamepad, vendorID, productID) &&
               buttons(&gamepad).find(equalTo(InputButtonBinding{action, buttonID})) != nullptr;
    });
}

bool InputMap_isAxisBound(InputMap *self, Atom action, int vendorID, int productID, unsigned axisID) {
    return std::ranges::any_of(gamepads(self), [=](InputGamepadMap &gamepad) {
        return isForModel(gamepad, vendorID, productID) &&
               axes(&gamepad).find(forActionOnAxis(action, axisID)) != nullptr;
    });
}

void InputMap_bindKey(InputMap *self, Atom action, unsigned keyCode) {
    keys(self).appendOnce({action, keyCode});
}

void InputMap_bindKeyModifier(InputMap *self, Atom action, unsigned modifierBit) {
    keyModifiers(self).appendOnce({action, modifierBit});
}

void InputMap_bindButton(InputMap *self, Atom action, int vendorID, int productID, unsigned buttonID) {
    buttons(findOrAddGamepadMap(self, vendorID, productID)).appendOnce({action, buttonID});
}

void InputMap_bindAxis(InputMap *self, Atom action, int vendorID, int productID, unsigned axisID,
                       float triggerThreshold, float releaseThreshold) {
    const auto list = axes(findOrAddGamepadMap(self, vendorID, productID));
    const InputAxisBinding binding = {action, axisID, triggerThreshold, releaseThreshold};
    if (InputAxisBinding *existing = list.find(forActionOnAxis(action, axisID))) {
        *existing = binding;
    } else {
        list.append(binding);
    }
}

void InputMap_unbindKey(InputMap *self, Atom action, unsigned keyCode) {
    keys(self).removeFirst(equalTo(InputKeyBinding{action, keyCode}));
}

void InputMap_unbindKeyModifier(InputMap *self, Atom action, unsigned modifierBit) {
    keyModifiers(self).removeFirst(equalTo(InputKeyModifierBinding{action, modifierBit}));
}

void InputMap_unbindButton(InputMap *self, Atom action, int vendorID, int productID, unsigned buttonID) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(self, vendorID, productID)) {
        buttons(gamepad).removeFirst(equalTo(InputButtonBinding{action, buttonID}));
    }
}

void InputMap_unbindAxis(InputMap *self, Atom action, int vendorID, int productID, unsigned axisID) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(self, vendorID, productID)) {
        axes(gamepad).removeFirst(forActionOnAxis(action, axisID));
    }
}

void InputMap_unbindAllKeysForAction(InputMap *self, Atom action) {
    keys(self).removeAll(forAction(action));
}

void InputMap_unbindAllKeyModifiersForAction(InputMap *self, Atom action) {
    keyModifiers(self).removeAll(forAction(action));
}

void InputMap_unbindAllButtonsForAction(InputMap *self, Atom action) {
    for (InputGamepadMap &gamepad : gamepads(self)) {
        buttons(&gamepad).removeAll(forAction(action));
    }
}

void InputMap_unbindAllAxesForAction(InputMap *self, Atom action) {
    for (InputGamepadMap &gamepad : gamepads(self)) {
        axes(&gamepad).removeAll(forAction(action));
    }
}

void InputMap_unbindAllButtonsOnDeviceForAction(InputMap *self, int vendorID, int productID, Atom action) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(self, vendorID, productID)) {
        buttons(gamepad).removeAll(forAction(action));
    }
}

void InputMap_unbindAllAxesOnDeviceForAction(InputMap *self, int vendorID, int productID, Atom action) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(self, vendorID, productID)) {
        axes(gamepad).removeAll(forAction(action));
    }
}

void InputMap_unbindAllActionsForKey(InputMap *self, unsigned keyCode) {
    keys(self).removeAll([=](const InputKeyBinding &binding) { return binding.keyCode == keyCode; });
}

void InputMap_unbindAllActionsForKeyModifier(InputMap *self, unsigned modifierBit) {
    keyModifiers(self).removeAll(
        [=](const InputKeyModifierBinding &binding) { return binding.modifierBit == modifierBit; });
}

void InputMap_unbindAllActionsForButton(InputMap *self, int vendorID, int productID, unsigned buttonID) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(self, vendorID, productID)) {
        buttons(gamepad).removeAll([=](const InputButtonBinding &binding) { return binding.buttonID == buttonID; });
    }
}

void InputMap_unbindAllActionsForAxis(InputMap *self, int vendorID, int productID, unsigned axisID, bool positive) {
    if (InputGamepadMap *gamepad = InputMap_findGamepadMap(self, vendorID, productID)) {
        axes(gamepad).removeAll([=](const InputAxisBinding &binding) {
            return binding.axisID == axisID && (binding.triggerThreshold > 0) == positive;
        });
    }
}
