/*
 * Binds keys, modifiers, gamepad buttons and axes in an InputMap, feeds raw input to an
 * InputController and compares the action events that come out. The fixture listens on the
 * controller's dispatcher and turns each event into text, + for down and - for up, then the
 * action's name. Reading that log with events() also empties it, so a comparison covers only what
 * happened since the one before.
 */
#include "framework/platform/input/InputController.h"

#include "framework/platform/shell/KeyCodes.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

const Atom UP = Atom_fromString("up");
const Atom JUMP = Atom_fromString("jump");
// Left out of the list given to InputController_create, so the map can hold bindings to an action
// the controller does not have.
const Atom UNKNOWN = Atom_fromString("unknown");

class InputControllerTest : public testing::Test {
protected:
    InputControllerTest() {
        for (const char *event : {INPUT_CONTROLLER_EVENT_ACTION_DOWN, INPUT_CONTROLLER_EVENT_ACTION_UP}) {
            EventDispatcher_registerForEvent(controller->eventDispatcher, Atom_fromString(event), record, this);
        }
    }

    ~InputControllerTest() override {
        disposeObject(controller);
        disposeObject(map);
    }

    static bool record(Atom eventID, void *action, void *context) {
        auto *self = static_cast<InputControllerTest *>(context);
        self->log += eventID == Atom_fromString("INPUT_CONTROLLER_EVENT_ACTION_DOWN") ? "+" : "-";
        self->log += static_cast<Atom>(action);
        self->onEvent();
        return false;
    }

    // What has happened since the last call: "+jump-jump".
    std::string events() { return std::exchange(log, ""); }

    // Members are built in this order: the controller takes the map, and both exist before the
    // constructor body registers record.
    InputMap *map = InputMap_create();
    InputController *controller = InputController_create(map, "up", "jump", nullptr);
    std::string log;
    // record calls this after each event it logs. The default is an empty lambda because calling a
    // std::function without a target throws.
    std::function<void()> onEvent = [] {};
};

} // namespace

TEST_F(InputControllerTest, AKeyDrivesAllItsActionsAndOnlyChangesAreReported) {
    InputMap_bindKey(map, JUMP, KEY_CODE_W);
    InputMap_bindKey(map, UP, KEY_CODE_W);
    InputMap_bindKey(map, UNKNOWN, KEY_CODE_W);
    InputMap_bindKey(map, UNKNOWN, KEY_CODE_X);

    // The result says whether the key drives an action the controller has, not whether anything
    // changed: W gives true while nothing is held, X gives false because it has only the unknown
    // action.
    EXPECT_TRUE(InputController_keyUp(controller, KEY_CODE_W));
    EXPECT_FALSE(InputController_keyDown(controller, KEY_CODE_X));
    EXPECT_FALSE(InputController_keyDown(controller, KEY_CODE_Y));
    EXPECT_EQ(events(), "");

    EXPECT_TRUE(InputController_keyDown(controller, KEY_CODE_W));
    EXPECT_TRUE(InputController_keyDown(controller, KEY_CODE_W));
    EXPECT_TRUE(InputController_keyUp(controller, KEY_CODE_W));
    EXPECT_EQ(events(), "+jump+up-jump-up");
}

TEST_F(InputControllerTest, AModifierActsOnlyWhenItsOwnBitChanges) {
    InputMap_bindKeyModifier(map, JUMP, KEY_MODIFIER_SHIFT);
    EXPECT_FALSE(InputController_keyModifiersChanged(controller, KEY_MODIFIER_SHIFT));
    // Releasing by hand leaves the shift bit remembered as set, so adding control does not trigger
    // jump again.
    InputController_releaseAction(controller, JUMP);
    InputController_keyModifiersChanged(controller, KEY_MODIFIER_SHIFT | KEY_MODIFIER_CONTROL);
    EXPECT_EQ(events(), "+jump-jump");

    InputController_triggerAction(controller, JUMP);
    InputController_keyModifiersChanged(controller, KEY_MODIFIER_CONTROL);
    EXPECT_EQ(events(), "+jump-jump");
}

TEST_F(InputControllerTest, ButtonsBelongToTheirModel) {
    InputMap_bindButton(map, UP, 7, 9, 3);
    InputMap_bindButton(map, JUMP, 7, 8, 3);
    EXPECT_FALSE(InputController_gamepadButtonDown(controller, 6, 8, 3));
    EXPECT_FALSE(InputController_gamepadButtonDown(controller, 7, 8, 4));
    EXPECT_TRUE(InputController_gamepadButtonDown(controller, 7, 8, 3));
    EXPECT_TRUE(InputController_gamepadButtonUp(controller, 7, 8, 3));
    EXPECT_EQ(events(), "+jump-jump");
}

TEST_F(InputControllerTest, AnAxisActsWhenItCrossesAThreshold) {
    // In the first case 0.6 passes the trigger at 0.5, 0.45 is still above the release at 0.375,
    // 0.3 is below it, and 0.4 does not reach the trigger. Reaching the trigger exactly counts,
    // reaching the release exactly does not. A release below the trigger makes the axis act
    // upwards, one above it downwards; with both equal, 0.5 acts upwards and 0 downwards.
    const struct {
        float trigger, release;
        std::vector<float> path;
        std::string steps; // for each move: + triggers, - releases, . does nothing
    } cases[] = {
        {0.5f, 0.375f, {0.2f, 0.6f, 0.45f, 0.3f, 0.4f}, "+.-."},
        {0.5f, 0.375f, {0, 0.5f, 0.375f, 0.37f}, "+.-"},
        {0.5f, 0.375f, {0.5f, 1}, "."},
        {-0.5f, -0.375f, {0, 0.7f, -0.7f, -0.4f, 1}, ".+.-"},
        {-0.25f, -0.5f, {-1, 0, -1}, "+-"}, // a trigger, which rests at -1
        {0, 0, {0.1f, -0.1f, 0.1f}, "+-"},
        {0.5f, 0.5f, {0, 1, 0}, "+-"},
    };
    InputMap_bindAxis(map, UP, 7, 8, 0, 0.5f, 0.375f);
    for (const auto &[trigger, release, path, steps] : cases) {
        // Binding again replaces the thresholds of the case before. Each case must end with jump
        // released, since an action still held would swallow the next trigger.
        InputMap_bindAxis(map, JUMP, 7, 8, 1, trigger, release);
        for (size_t step = 0; step < steps.size(); step++) {
            SCOPED_TRACE(testing::Message() << trigger << ' ' << release << " to " << path[step + 1]);
            const bool acts = steps[step] != '.';
            EXPECT_EQ(InputController_gamepadAxisMoved(controller, 7, 8, 1, path[step + 1], path[step]), acts);
            EXPECT_EQ(events(), acts ? steps.substr(step, 1) + "jump" : "");
        }
    }
}

TEST_F(InputControllerTest, AHandlerMayGrowTheMapThatIsBeingWalked) {
    InputMap_bindKey(map, JUMP, 1);
    InputMap_bindButton(map, JUMP, 7, 8, 1);
    onEvent = [this] {
        for (int model = 8; model < 100; model++) {
            InputMap_bindButton(map, UP, 7, model, 1);
        }
    };
    // The handler runs in the middle of the walk. It adds up to the very list being walked, that
    // of model 8, and creates 91 more models, yet the walk must go on to up.
    InputController_gamepadButtonDown(controller, 7, 8, 1);
    onEvent = [this] { InputMap_bindKey(map, UP, 1); };
    InputController_keyUp(controller, 1);
    EXPECT_EQ(events(), "+jump+up-jump-up");
}

TEST_F(InputControllerTest, AfterLettingGoTheNextPressCounts) {
    InputMap_bindKeyModifier(map, JUMP, KEY_MODIFIER_SHIFT);
    InputController_keyModifiersChanged(controller, KEY_MODIFIER_SHIFT);
    // Unlike releaseAction, this also forgets the modifier bits, so the same shift value triggers
    // again. reset forgets them too but reports no release, hence +jump+jump below.
    InputController_releaseAllActions(controller);
    EXPECT_EQ(events(), "+jump-jump");

    InputController_keyModifiersChanged(controller, KEY_MODIFIER_SHIFT);
    InputController_reset(controller);
    InputController_keyModifiersChanged(controller, KEY_MODIFIER_SHIFT);
    EXPECT_EQ(events(), "+jump+jump");
}

TEST_F(InputControllerTest, InputGoesThroughReplacedMembers) {
    InputMap_bindKey(map, UNKNOWN, 1);
    controller->triggerAction = [](InputController *self, Atom) { return InputController_triggerAction(self, UP); };
    controller->releaseAction = [](InputController *self, Atom) { return InputController_releaseAction(self, UP); };
    InputController_keyDown(controller, 1);
    InputController_keyUp(controller, 1);
    EXPECT_EQ(events(), "+up-up");
}

// Has a suite name of its own because one suite cannot mix TEST and TEST_F. The null after the map
// ends the action list at once.
TEST(InputController, WorksWithoutAMapOrActions) {
    InputController controller;
    ASSERT_TRUE(InputController_init(&controller, nullptr, nullptr));
    EXPECT_FALSE(InputController_keyDown(&controller, 1));
    EXPECT_FALSE(InputController_gamepadButtonDown(&controller, 7, 8, 1));
    EXPECT_FALSE(InputController_gamepadAxisMoved(&controller, 7, 8, 1, 1, 0));
    EXPECT_FALSE(InputController_triggerAction(&controller, JUMP));
    InputController_keyModifiersChanged(&controller, KEY_MODIFIER_ALT);
    EXPECT_EQ(controller.lastModifiers, KEY_MODIFIER_ALT);
    disposeObject(&controller);
}
