#pragma once

#include "framework/core/object/Atom.h"
#include "framework/core/object/TorvoObject.h"

struct DeserializationContext;
struct SerializationContext;

struct InputKeyBinding {
    Atom action;
    unsigned keyCode;

    bool operator==(const InputKeyBinding &) const = default;
};

struct InputKeyModifierBinding {
    Atom action;
    unsigned modifierBit;

    bool operator==(const InputKeyModifierBinding &) const = default;
};

struct InputButtonBinding {
    Atom action;
    unsigned buttonID;

    bool operator==(const InputButtonBinding &) const = default;
};

// A trigger threshold above the release threshold binds the axis's positive direction, one below it the negative.
struct InputAxisBinding {
    Atom action;
    unsigned axisID;
    float triggerThreshold;
    float releaseThreshold;
};

// The bindings of one model of gamepad. Made by the model's first binding, and kept even when emptied.
struct InputGamepadMap {
    int vendorID;
    int productID;
    unsigned buttonBindingCount;
    InputButtonBinding *buttonBindings;
    unsigned axisBindingCount;
    InputAxisBinding *axisBindings;
};

// Which keys, buttons and axes drive which actions. Bindings keep the order in which they were made.
struct InputMap : TorvoObject {
    unsigned keyBindingCount;
    InputKeyBinding *keyBindings;
    unsigned keyModifierBindingCount;
    InputKeyModifierBinding *keyModifierBindings;
    unsigned gamepadMapCount;
    InputGamepadMap *gamepadMaps;
};

InputMap *InputMap_create();
bool InputMap_init(InputMap *self);
void InputMap_dispose(TorvoObject *object);

// Key-modifier bindings are not stored. Reading fails for another format version and for any error of the context,
// and then leaves nothing to dispose. What is read is taken as it stands, duplicates included.
void InputMap_serialize(InputMap *self, SerializationContext *context);
InputMap *InputMap_deserialize(DeserializationContext *context);
bool InputMap_loadSerializedData(InputMap *self, DeserializationContext *context);

// The first map of a model, or null. Only stored data can hold a second one: the queries and the two operations that
// name no device see it, and nothing else does.
InputGamepadMap *InputMap_findGamepadMap(InputMap *self, int vendorID, int productID);

bool InputMap_isKeyBound(InputMap *self, Atom action, unsigned keyCode);
bool InputMap_isKeyModifierBound(InputMap *self, Atom action, unsigned modifierBit);
bool InputMap_isButtonBound(InputMap *self, Atom action, int vendorID, int productID, unsigned buttonID);
bool InputMap_isAxisBound(InputMap *self, Atom action, int vendorID, int productID, unsigned axisID);

// Binding twice leaves one binding; for an axis, with the later thresholds.
void InputMap_bindKey(InputMap *self, Atom action, unsigned keyCode);
void InputMap_bindKeyModifier(InputMap *self, Atom action, unsigned modifierBit);
void InputMap_bindButton(InputMap *self, Atom action, int vendorID, int productID, unsigned buttonID);
void InputMap_bindAxis(InputMap *self, Atom action, int vendorID, int productID, unsigned axisID,
                       float triggerThreshold, float releaseThreshold);

void InputMap_unbindKey(InputMap *self, Atom action, unsigned keyCode);
void InputMap_unbindKeyModifier(InputMap *self, Atom action, unsigned modifierBit);
void InputMap_unbindButton(InputMap *self, Atom action, int vendorID, int productID, unsigned buttonID);
void InputMap_unbindAxis(InputMap *self, Atom action, int vendorID, int productID, unsigned axisID);

void InputMap_unbindAllKeysForAction(InputMap *self, Atom action);
void InputMap_unbindAllKeyModifiersForAction(InputMap *self, Atom action);
void InputMap_unbindAllButtonsForAction(InputMap *self, Atom action);
void InputMap_unbindAllAxesForAction(InputMap *self, Atom action);
void InputMap_unbindAllButtonsOnDeviceForAction(InputMap *self, int vendorID, int productID, Atom action);
void InputMap_unbindAllAxesOnDeviceForAction(InputMap *self, int vendorID, int productID, Atom action);

void InputMap_unbindAllActionsForKey(InputMap *self, unsigned keyCode);
void InputMap_unbindAllActionsForKeyModifier(InputMap *self, unsigned modifierBit);
void InputMap_unbindAllActionsForButton(InputMap *self, int vendorID, int productID, unsigned buttonID);
// `positive` chooses the bindings whose trigger threshold is above zero, or else all the others.
void InputMap_unbindAllActionsForAxis(InputMap *self, int vendorID, int productID, unsigned axisID, bool positive);
