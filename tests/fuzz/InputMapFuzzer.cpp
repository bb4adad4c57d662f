// Reads the text as an input map in both ways: as plain JSON, and as an encoded data value, which is how the
// preferences hold one. A map that is accepted must be usable, and must survive being written and read again.

#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/serialization/DataDeserializationContext.h"
#include "framework/core/serialization/DataSerializationContext.h"
#include "framework/core/serialization/DataValueEncoding.h"
#include "framework/platform/input/InputController.h"

#include <algorithm>
#include <span>

namespace {

// Gives null for a refused map. The context goes before the map is used, so the map must not point
// into it.
InputMap *readAndDispose(DeserializationContext *context) {
    InputMap *map = InputMap_deserialize(context);
    disposeObject(context);
    return map;
}

// Takes over the value and disposes it before the map is used, so the map must hold its own
// copies.
InputMap *readValue(DataValue value) {
    InputMap *map = readAndDispose(DataDeserializationContext_create(value));
    valueDispose(&value);
    return map;
}

std::span<InputGamepadMap> gamepadsOf(InputMap *map) {
    return {map->gamepadMaps, map->gamepadMapCount};
}

void play(InputMap *map) {
    InputController *controller = InputController_create(map, "jump", nullptr);
    InputController_keyDown(controller, 44);
    // Sends each gamepad's own IDs, so that the events can match its entry in the map and reach
    // the bindings read from the input.
    for (const InputGamepadMap &gamepad : gamepadsOf(map)) {
        InputController_gamepadButtonUp(controller, gamepad.vendorID, gamepad.productID, 10);
        InputController_gamepadAxisMoved(controller, gamepad.vendorID, gamepad.productID, 1, 1, -1);
    }
    disposeObject(controller);
}

// Compares the button bindings alone, by number and by content.
bool haveTheSameButtons(const InputGamepadMap &left, const InputGamepadMap &right) {
    return std::ranges::equal(std::span(left.buttonBindings, left.buttonBindingCount),
                              std::span(right.buttonBindings, right.buttonBindingCount));
}

void checkRoundTrip(InputMap *map) {
    DataSerializationContext *writer = DataSerializationContext_create();
    InputMap_serialize(map, writer);
    InputMap *copy = readValue(*DataSerializationContext_result(writer));
    // The null check must come first, since gamepadsOf reads through the pointer. A differing
    // number of gamepads also counts as a loss, and abort makes the fuzzer report it.
    if (copy == nullptr || !std::ranges::equal(gamepadsOf(map), gamepadsOf(copy), haveTheSameButtons)) {
        abort();
    }
    disposeObject(copy);
    disposeObject(writer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto *text = reinterpret_cast<const char *>(data);
    // Kept in a variable because DataValue_deserialize, unlike readAndDispose, leaves its context
    // to be disposed at the end.
    JSONDeserializationContext *encoded = JSONDeserializationContext_createWithString(text, size);
    // Both maps are read before either is played, and either may be null without keeping the other
    // from its turn.
    for (InputMap *map : {readAndDispose(JSONDeserializationContext_createWithString(text, size)),
                          readValue(DataValue_deserialize(encoded))}) {
        if (map != nullptr) {
            play(map);
            checkRoundTrip(map);
            disposeObject(map);
        }
    }
    disposeObject(encoded);
    return 0;
}
