/*
 * Edits an InputMap, or stores it and reads it back, and compares the whole map as one line of
 * text written by describe(). Editing tests go through EXPECT_CHANGE, which makes a fresh sample,
 * runs one call and expects the sample's text with one stretch replaced, so a side effect on
 * another binding shows up as well. Storage tests send a map through JSON text or a DataValue tree
 * and expect its bindings back, or null for damaged input.
 */
#include "framework/platform/input/InputMap.h"

#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"
#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/json/JSONSerializationContext.h"
#include "framework/core/serialization/DataDeserializationContext.h"
#include "framework/core/serialization/DataSerializationContext.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>
#include <span>
#include <sstream>

namespace {

using Map = Owned<InputMap>;

// Each binding as its action's name and its number: "keys a1 | modifiers | 7:8 buttons a1 axes b2(0.5,0.25)".
std::string describe(const InputMap *map) {
    std::ostringstream text;
    text << "keys";
    for (const auto &binding : std::span(map->keyBindings, map->keyBindingCount)) {
        text << ' ' << binding.action << binding.keyCode;
    }
    text << " | modifiers";
    for (const auto &binding : std::span(map->keyModifierBindings, map->keyModifierBindingCount)) {
        text << ' ' << binding.action << binding.modifierBit;
    }
    // Maps are not merged by model, so two maps of one model appear as two sections.
    for (const auto &gamepad : std::span(map->gamepadMaps, map->gamepadMapCount)) {
        text << " | " << gamepad.vendorID << ':' << gamepad.productID << " buttons";
        for (const auto &binding : std::span(gamepad.buttonBindings, gamepad.buttonBindingCount)) {
            text << ' ' << binding.action << binding.buttonID;
        }
        text << " axes";
        for (const auto &binding : std::span(gamepad.axisBindings, gamepad.axisBindingCount)) {
            text << ' ' << binding.action << binding.axisID << '(' << binding.triggerThreshold << ','
                 << binding.releaseThreshold << ')';
        }
    }
    return text.str();
}

const Atom A = Atom_fromString("a");
const Atom B = Atom_fromString("b");

// In each list, a is on 1 and 2, and b on 1. A second model of the same vendor has a on 1.
Map sampleMap() {
    Map map = owned(InputMap_create());
    for (const auto &[action, number] : {std::pair{A, 1u}, {A, 2u}, {B, 1u}}) {
        // On axis 1, a acts upwards and b downwards, so a removal by axis and direction can tell
        // them apart.
        const float direction = action == A ? 1 : -1;
        InputMap_bindKey(map.get(), action, number);
        InputMap_bindKeyModifier(map.get(), action, number);
        InputMap_bindButton(map.get(), action, 7, 8, number);
        InputMap_bindAxis(map.get(), action, 7, 8, number, direction, 0);
    }
    // The trigger of 0 lies below the release of 0.5, which makes this a downward binding although
    // the trigger is not negative.
    InputMap_bindAxis(map.get(), A, 7, 9, 1, 0, 0.5f);
    InputMap_bindButton(map.get(), A, 7, 9, 1);
    return map;
}

const std::string SAMPLE = "keys a1 a2 b1 | modifiers a1 a2 b1 | 7:8 buttons a1 a2 b1 axes a1(1,0) a2(1,0) b1(-1,0)"
                           " | 7:9 buttons a1 axes a1(0,0.5)";

std::string replaced(std::string text, const std::string &before, const std::string &after) {
    // Only the first match is replaced: "buttons a1" stands in both models and means the one of
    // 7:8. An empty `before` is found at position 0, so an empty pair leaves the text as it is. A
    // stretch that is missing fails the test.
    const size_t position = text.find(before);
    EXPECT_NE(position, std::string::npos) << before;
    return position == std::string::npos ? text : text.replace(position, before.size(), after);
}

// The result of `change` is the sample with one stretch of its description replaced.
#define EXPECT_CHANGE(change, before, after)                                                                           \
    {                                                                                                                  \
        const Map owner = sampleMap();                                                                                 \
        InputMap *map = owner.get();                                                                                   \
        change;                                                                                                        \
        EXPECT_EQ(describe(map), replaced(SAMPLE, before, after)) << #change;                                          \
    }

std::string toJSON(InputMap *map) {
    JSONSerializationContext *context = JSONSerializationContext_create();
    InputMap_serialize(map, context);
    char *text = JSONSerializationContext_writeToString(context, JSON_TEXT_LAYOUT_COMPACT, nullptr, nullptr);
    // The text is copied before it is freed. Null is caught first because a std::string must not
    // be built from a null pointer.
    std::string result = text != nullptr ? text : "";
    free(text);
    disposeObject(context);
    return result;
}

DataValue toValue(InputMap *map) {
    DataSerializationContext *context = DataSerializationContext_create();
    InputMap_serialize(map, context);
    // Taken out before the context is disposed. The caller ends with valueDispose on it.
    const DataValue value = *DataSerializationContext_result(context);
    disposeObject(context);
    return value;
}

Map readAndDispose(DeserializationContext *context) {
    Map map = owned(InputMap_deserialize(context));
    disposeObject(context);
    return map;
}

Map fromJSON(const std::string &text) {
    return readAndDispose(JSONDeserializationContext_createWithString(text.data(), text.size()));
}

Map fromValue(DataValue value) {
    return readAndDispose(DataDeserializationContext_create(value));
}

// Buttons are an object keyed by action name, axes a list. Field order and spacing must be exactly
// the writer's, because one test compares this text with the output of toJSON.
const std::string STORED = R"({"format_version":3,"keyboard_bindings":[{"action":"a","key_code":44}],)"
                           R"("gamepad_maps":[{"vendor_id":7,"product_id":8,"button_bindings":{"a":10},)"
                           R"("axis_bindings":[{"action":"b","axis_id":1,"trigger_threshold":0.5,)"
                           R"("release_threshold":0.375}]}]})";

} // namespace

TEST(InputMap, BindingAgainAddsNothingButReplacesAnAxisThresholds) {
    EXPECT_CHANGE(InputMap_bindKey(map, A, 2), "", "");
    EXPECT_CHANGE(InputMap_bindKeyModifier(map, A, 2), "", "");
    EXPECT_CHANGE(InputMap_bindButton(map, A, 7, 8, 2), "", "");
    EXPECT_CHANGE(InputMap_bindAxis(map, A, 7, 8, 2, -0.5f, -0.25f), "a2(1,0)", "a2(-0.5,-0.25)");
}

TEST(InputMap, EachRemovalTakesItsOwnBindingsAndKeepsTheOrder) {
    EXPECT_CHANGE(InputMap_unbindKey(map, A, 1), "keys a1", "keys");
    EXPECT_CHANGE(InputMap_unbindKeyModifier(map, A, 1), "modifiers a1", "modifiers");
    EXPECT_CHANGE(InputMap_unbindButton(map, A, 7, 8, 1), "buttons a1", "buttons");
    EXPECT_CHANGE(InputMap_unbindAxis(map, A, 7, 8, 2), " a2(1,0)", "");

    EXPECT_CHANGE(InputMap_unbindAllKeysForAction(map, A), "keys a1 a2", "keys");
    EXPECT_CHANGE(InputMap_unbindAllKeyModifiersForAction(map, A), "modifiers a1 a2", "modifiers");
    EXPECT_CHANGE(InputMap_unbindAllButtonsOnDeviceForAction(map, 7, 8, A), "buttons a1 a2", "buttons");
    EXPECT_CHANGE(InputMap_unbindAllAxesOnDeviceForAction(map, 7, 8, A), " a1(1,0) a2(1,0)", "");
    // The removal reaches both models, so the replaced stretch runs from the buttons of 7:8 to
    // those of 7:9.
    EXPECT_CHANGE(InputMap_unbindAllButtonsForAction(map, A), "a1 a2 b1 axes a1(1,0) a2(1,0) b1(-1,0) | 7:9 buttons a1",
                  "b1 axes a1(1,0) a2(1,0) b1(-1,0) | 7:9 buttons");
    EXPECT_CHANGE(InputMap_unbindAllAxesForAction(map, A), "a1(1,0) a2(1,0) b1(-1,0) | 7:9 buttons a1 axes a1(0,0.5)",
                  "b1(-1,0) | 7:9 buttons a1 axes");

    EXPECT_CHANGE(InputMap_unbindAllActionsForKey(map, 1), "keys a1 a2 b1", "keys a2");
    EXPECT_CHANGE(InputMap_unbindAllActionsForKeyModifier(map, 1), "modifiers a1 a2 b1", "modifiers a2");
    EXPECT_CHANGE(InputMap_unbindAllActionsForButton(map, 7, 8, 1), "buttons a1 a2 b1", "buttons a2");
    // The last argument picks the direction: true takes a1, whose trigger 1 is above its release
    // 0, and false takes b1, with -1 below 0. On 7:9, a1 goes with false because 0 is below 0.5.
    EXPECT_CHANGE(InputMap_unbindAllActionsForAxis(map, 7, 8, 1, true), " a1(1,0)", "");
    EXPECT_CHANGE(InputMap_unbindAllActionsForAxis(map, 7, 8, 1, false), " b1(-1,0)", "");
    EXPECT_CHANGE(InputMap_unbindAllActionsForAxis(map, 7, 9, 1, false), " a1(0,0.5)", "");
}

TEST(InputMap, RemovingWhatIsNotBoundChangesNothing) {
    EXPECT_CHANGE(InputMap_unbindKey(map, B, 2), "", "");
    // Vendor 6 has no map, and a removal must not create one: describe() would show a new 6:8
    // section.
    EXPECT_CHANGE(InputMap_unbindButton(map, A, 6, 8, 1), "", "");
    EXPECT_CHANGE(InputMap_unbindAllActionsForAxis(map, 6, 8, 1, true), "", "");
}

TEST(InputMap, QueriesMatchActionInputAndModel) {
    const Map map = sampleMap();
    // The pair of a and 1 is left out because 7:9 has that button too, and the checks against 7:9
    // expect false.
    for (const auto &[action, number, bound] : {std::tuple{A, 2u, true}, {B, 1u, true}, {B, 2u, false}}) {
        EXPECT_EQ(InputMap_isKeyBound(map.get(), action, number), bound);
        EXPECT_EQ(InputMap_isKeyModifierBound(map.get(), action, number), bound);
        EXPECT_EQ(InputMap_isButtonBound(map.get(), action, 7, 8, number), bound);
        EXPECT_EQ(InputMap_isAxisBound(map.get(), action, 7, 8, number), bound);
        EXPECT_FALSE(InputMap_isButtonBound(map.get(), action, 7, 9, number));
        EXPECT_FALSE(InputMap_isAxisBound(map.get(), action, 6, 8, number));
    }
}

TEST(InputMap, ASecondStoredMapOfOneModelIsQueriedButNotEdited) {
    // Binding gathers everything for one model in one map, so a second map of 7:8 has to come from
    // changed stored text.
    const Map map = fromJSON(replaced(toJSON(sampleMap().get()), R"("product_id":9)", R"("product_id":8)"));
    ASSERT_NE(map, nullptr);
    InputMap_unbindButton(map.get(), A, 7, 8, 1);
    InputMap_unbindAxis(map.get(), A, 7, 8, 1);
    EXPECT_EQ(describe(map.get()), "keys a1 a2 b1 | modifiers | 7:8 buttons a2 b1 axes a2(1,0) b1(-1,0)"
                                   " | 7:8 buttons a1 axes a1(0,0.5)");
    // Only the first map lost a1. These queries go on to the second one and find it there.
    EXPECT_TRUE(InputMap_isButtonBound(map.get(), A, 7, 8, 1));
    EXPECT_TRUE(InputMap_isAxisBound(map.get(), A, 7, 8, 1));
}

TEST(InputMap, ReadsAndWritesItsStoredForm) {
    const Map map = fromJSON(STORED);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(describe(map.get()), "keys a44 | modifiers | 7:8 buttons a10 axes b1(0.5,0.375)");
    // describe() prints the same text for a name that is not an atom, so the lookup is needed as
    // well.
    EXPECT_TRUE(InputMap_isButtonBound(map.get(), A, 7, 8, 10)) << "the names read are atoms";
    EXPECT_EQ(toJSON(map.get()), STORED);
}

TEST(InputMap, ComesBackWithTwoButtonsOnOneActionButWithoutModifiers) {
    DataValue value = toValue(sampleMap().get());
    // Stored buttons are keyed by action name, which makes a, with buttons 1 and 2, the hard case:
    // both forms must return the two in order. Modifier bindings are not stored, hence the empty
    // list.
    for (const Map &map : {fromValue(value), fromJSON(toJSON(sampleMap().get()))}) {
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(describe(map.get()), replaced(SAMPLE, "modifiers a1 a2 b1", "modifiers"));
    }
    valueDispose(&value);
}

TEST(InputMap, RefusesDamagedData) {
    // Each pair does one piece of damage to STORED, which is readable when whole, so a refusal
    // comes from that damage alone. "action":"a" belongs to the keyboard binding and "action":"b"
    // to the axis binding. A missing field, a wrong type or a cut-off end gives null, not a partly
    // filled map.
    const std::pair<const char *, const char *> damages[] = {
        {R"("format_version":3)", R"("format_version":2)"},
        {R"("format_version":3,)", ""},
        {R"("action":"a",)", ""},
        {R"("action":"a")", R"("action":null)"},
        {R"("action":"b")", R"("action":null)"},
        {R"({"action":"a","key_code":44})", "44"},
        {R"({"a":10})", R"({"a":"ten"})"},
        {R"({"a":10})", "[10]"},
        {R"("gamepad_maps")", R"("gamepads")"},
        {"}]}]}", ""},
    };
    for (const auto &[before, after] : damages) {
        EXPECT_EQ(fromJSON(replaced(STORED, before, after)), nullptr) << before << " -> " << after;
    }
}

// JSON null is a value of another type, so a string value that holds a null pointer has to be
// planted in the value tree.
TEST(InputMap, RefusesAnActionThatIsANullString) {
    // Returns a pointer into the tree, not a copy, so the hashSet below changes the value that is
    // read. Two nested calls lead from the first gamepad map to its first axis binding.
    const auto firstOf = [](DataValue *structure, const char *key) {
        return &valueGetArray(hashGet(valueGetHashTable(structure), key))->values[0];
    };
    for (const bool ofAxis : {false, true}) {
        DataValue value = toValue(sampleMap().get());
        DataValue *binding =
            ofAxis ? firstOf(firstOf(&value, "gamepad_maps"), "axis_bindings") : firstOf(&value, "keyboard_bindings");
        hashSet(valueGetHashTable(binding), "action", valueCreateString(nullptr, 0, false, false));
        EXPECT_EQ(fromValue(value), nullptr);
        valueDispose(&value);
    }
}
