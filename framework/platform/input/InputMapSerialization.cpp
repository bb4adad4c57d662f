// The stored form of an InputMap.

#include "framework/core/serialization/DeserializationContext.h"
#include "framework/core/serialization/SerializationContext.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/platform/input/InputMap.h"

#include <span>

namespace {

constexpr uint16_t FORMAT_VERSION = 3;

// An array with one structure for each item.
template <typename Item>
void writeStructures(SerializationContext *context, const char *key, const Item *items, unsigned count,
                     void (*writeFields)(SerializationContext *, const Item &)) {
    context->beginArray(context, key);
    for (const Item &item : std::span(items, count)) {
        context->beginStructure(context, nullptr);
        writeFields(context, item);
        context->endStructure(context);
    }
    context->endArray(context);
}

void writeKeyBinding(SerializationContext *context, const InputKeyBinding &binding) {
    context->writeString(context, "action", binding.action);
    context->writeUInt32(context, "key_code", binding.keyCode);
}

void writeAxisBinding(SerializationContext *context, const InputAxisBinding &binding) {
    context->writeString(context, "action", binding.action);
    context->writeUInt32(context, "axis_id", binding.axisID);
    context->writeFloat(context, "trigger_threshold", binding.triggerThreshold);
    context->writeFloat(context, "release_threshold", binding.releaseThreshold);
}

void writeGamepadMap(SerializationContext *context, const InputGamepadMap &gamepad) {
    context->writeInt32(context, "vendor_id", gamepad.vendorID);
    context->writeInt32(context, "product_id", gamepad.productID);
    context->beginDictionary(context, "button_bindings");
    for (const InputButtonBinding &binding : std::span(gamepad.buttonBindings, gamepad.buttonBindingCount)) {
        context->writeUInt32(context, binding.action, binding.buttonID);
    }
    context->endDictionary(context);
    writeStructures(context, "axis_bindings", gamepad.axisBindings, gamepad.axisBindingCount, writeAxisBinding);
}

template <typename Item>
void readStructures(DeserializationContext *context, const char *key, Item *&items, unsigned &count,
                    Item (*readFields)(DeserializationContext *)) {
    count = static_cast<unsigned>(context->beginArray(context, key));
    resizeList(items, count);
    for (Item &item : std::span(items, count)) {
        context->beginStructure(context, nullptr);
        item = readFields(context);
        context->endStructure(context);
    }
    context->endArray(context);
}

InputKeyBinding readKeyBinding(DeserializationContext *context) {
    return {.action = Atom_fromString(context->readString(context, "action")),
            .keyCode = context->readUInt32(context, "key_code")};
}

InputAxisBinding readAxisBinding(DeserializationContext *context) {
    return {.action = Atom_fromString(context->readString(context, "action")),
            .axisID = context->readUInt32(context, "axis_id"),
            .triggerThreshold = context->readFloat(context, "trigger_threshold"),
            .releaseThreshold = context->readFloat(context, "release_threshold")};
}

void readButtonBindings(DeserializationContext *context, InputGamepadMap &gamepad) {
    gamepad.buttonBindingCount = static_cast<unsigned>(context->beginDictionary(context, "button_bindings"));
    resizeList(gamepad.buttonBindings, gamepad.buttonBindingCount);
    for (InputButtonBinding &binding : std::span(gamepad.buttonBindings, gamepad.buttonBindingCount)) {
        // An action with two buttons stands twice. Only the context's own pointer to the key tells the pairs apart.
        const char *key = context->readNextDictionaryKey(context);
        binding = {Atom_fromString(key), context->readUInt32(context, key)};
    }
    context->endDictionary(context);
}

InputGamepadMap readGamepadMap(DeserializationContext *context) {
    InputGamepadMap gamepad = {.vendorID = context->readInt32(context, "vendor_id"),
                               .productID = context->readInt32(context, "product_id")};
    readButtonBindings(context, gamepad);
    readStructures(context, "axis_bindings", gamepad.axisBindings, gamepad.axisBindingCount, readAxisBinding);
    return gamepad;
}

} // namespace

void InputMap_serialize(InputMap *self, SerializationContext *context) {
    context->beginStructure(context, "input_map");
    context->writeUInt16(context, "format_version", FORMAT_VERSION);
    writeStructures(context, "keyboard_bindings", self->keyBindings, self->keyBindingCount, writeKeyBinding);
    writeStructures(context, "gamepad_maps", self->gamepadMaps, self->gamepadMapCount, writeGamepadMap);
    context->endStructure(context);
}

InputMap *InputMap_deserialize(DeserializationContext *context) {
    return createObject(InputMap_loadSerializedData, context);
}

bool InputMap_loadSerializedData(InputMap *self, DeserializationContext *context) {
    context->beginStructure(context, "input_map");
    const uint16_t formatVersion = context->readUInt16(context, "format_version");
    if (context->status == SERIALIZATION_ERROR_OK && formatVersion != FORMAT_VERSION) {
        return false;
    }

    InputMap map;
    InputMap_init(&map);
    readStructures(context, "keyboard_bindings", map.keyBindings, map.keyBindingCount, readKeyBinding);
    readStructures(context, "gamepad_maps", map.gamepadMaps, map.gamepadMapCount, readGamepadMap);
    context->endStructure(context);

    if (context->status != SERIALIZATION_ERROR_OK) {
        InputMap_dispose(&map);
        return false;
    }
    *self = map;
    return true;
}
