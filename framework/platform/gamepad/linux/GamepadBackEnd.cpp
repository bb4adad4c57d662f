// Pads through SDL. One that SDL knows as a game controller reports as an XInput pad does, so that the default bindings
// fit it; any other reports its axes, then its hats, and its buttons, as a polled DirectInput pad does.

#include "framework/platform/gamepad/GamepadBackEnd.h"

#include "framework/platform/shell/Shell.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

struct GamepadDevicePrivate {
    SDL_Joystick *joystick;
    SDL_GameController *controller; // null for any other pad; owns the joystick
};

namespace {

constexpr SDL_GameControllerButton CONTROLLER_BUTTONS[XINPUT_BUTTON_COUNT] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_GUIDE,
};

constexpr struct {
    Uint8 directions;
    unsigned angle;
} HAT_ANGLES[] = {
    {SDL_HAT_UP, 0},       {SDL_HAT_RIGHTUP, 4500},   {SDL_HAT_RIGHT, 9000}, {SDL_HAT_RIGHTDOWN, 13500},
    {SDL_HAT_DOWN, 18000}, {SDL_HAT_LEFTDOWN, 22500}, {SDL_HAT_LEFT, 27000}, {SDL_HAT_LEFTUP, 31500},
};

bool isKnown(SDL_JoystickID instance) {
    return std::ranges::any_of(Gamepad_devices(), [instance](const GamepadDevice *device) {
        return SDL_JoystickInstanceID(device->privateData->joystick) == instance;
    });
}

// With every slot taken, the controller waits for one to come free.
void addController(int deviceIndex) {
    const std::optional<unsigned> slot = Gamepad_firstEmptyXInputSlot();
    if (!slot) {
        return;
    }
    if (SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex)) {
        Gamepad_addXInputDevice(*slot, new GamepadDevicePrivate{SDL_GameControllerGetJoystick(controller), controller});
    }
}

void addJoystick(int deviceIndex) {
    SDL_Joystick *joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        return;
    }
    const char *name = SDL_JoystickName(joystick);
    const GamepadModel model = {
        .name = name != nullptr ? name : "",
        .vendorID = SDL_JoystickGetVendor(joystick),
        .productID = SDL_JoystickGetProduct(joystick),
        .numAxes = static_cast<unsigned>(SDL_JoystickNumAxes(joystick) + 2 * SDL_JoystickNumHats(joystick)),
        .numButtons = static_cast<unsigned>(SDL_JoystickNumButtons(joystick)),
    };
    Gamepad_addDevice(model, new GamepadDevicePrivate{joystick, nullptr});
}

// SDL's down is positive. The complement swaps the ends of the range exactly, but would move the rest position.
int16_t upPositive(int16_t position) {
    return static_cast<int16_t>(position == 0 ? 0 : ~position);
}

// From 15 bits to 8.
uint8_t triggerPosition(int16_t position) {
    return static_cast<uint8_t>(position >> 7);
}

XInputPadState readController(SDL_GameController *controller) {
    const auto axis = [controller](SDL_GameControllerAxis which) {
        return SDL_GameControllerGetAxis(controller, which);
    };
    XInputPadState state = {
        .sticks = {axis(SDL_CONTROLLER_AXIS_LEFTX), upPositive(axis(SDL_CONTROLLER_AXIS_LEFTY)),
                   axis(SDL_CONTROLLER_AXIS_RIGHTX), upPositive(axis(SDL_CONTROLLER_AXIS_RIGHTY))},
        .triggers = {triggerPosition(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)),
                     triggerPosition(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT))},
    };
    for (unsigned buttonID = 0; buttonID < XINPUT_BUTTON_COUNT; buttonID++) {
        state.buttons[buttonID] = SDL_GameControllerGetButton(controller, CONTROLLER_BUTTONS[buttonID]) != 0;
    }
    return state;
}

unsigned hatAngle(Uint8 directions) {
    for (const auto &entry : HAT_ANGLES) {
        if (entry.directions == directions) {
            return entry.angle;
        }
    }
    return HAT_CENTERED;
}

void reportJoystick(GamepadDevice *device, SDL_Joystick *joystick) {
    for (int button = 0; button < SDL_JoystickNumButtons(joystick); button++) {
        Gamepad_reportButton(device, button, SDL_JoystickGetButton(joystick, button) != 0, Shell_getCurrentTime());
    }
    const int axisCount = SDL_JoystickNumAxes(joystick);
    for (int axis = 0; axis < axisCount; axis++) {
        const float value = Gamepad_axisValue(SDL_JoystickGetAxis(joystick, axis));
        Gamepad_reportAxis(device, axis, value, Shell_getCurrentTime());
    }
    for (int hat = 0; hat < SDL_JoystickNumHats(joystick); hat++) {
        const unsigned angle = hatAngle(SDL_JoystickGetHat(joystick, hat));
        updatePOVAxisValues(device, axisCount + 2 * hat, angle, Shell_getCurrentTime());
    }
}

} // namespace

void GamepadBackEnd_init() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        fprintf(stderr, "Warning: SDL_InitSubSystem failed for gamepads: %s\n", SDL_GetError());
        return;
    }
    // We poll the pads ourselves. Asked for their events, SDL would wake the shell's idle wait every millisecond.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
}

void GamepadBackEnd_detectDevices() {
    SDL_JoystickUpdate();
    for (int deviceIndex = 0; deviceIndex < SDL_NumJoysticks(); deviceIndex++) {
        if (isKnown(SDL_JoystickGetDeviceInstanceID(deviceIndex))) {
            continue;
        }
        if (SDL_IsGameController(deviceIndex)) {
            addController(deviceIndex);
        } else {
            addJoystick(deviceIndex);
        }
    }
}

bool GamepadBackEnd_readDevice(GamepadDevice *device) {
    const GamepadDevicePrivate &pad = *device->privateData;
    // SDL reads all pads in one go, so once in a pass is enough.
    if (device == Gamepad_deviceAtIndex(0)) {
        SDL_JoystickUpdate();
    }
    if (!SDL_JoystickGetAttached(pad.joystick)) {
        return false;
    }
    if (pad.controller != nullptr) {
        Gamepad_reportXInputState(device, readController(pad.controller));
    } else {
        reportJoystick(device, pad.joystick);
    }
    return true;
}

void GamepadBackEnd_disposeDevice(GamepadDevicePrivate *privateData) {
    if (privateData->controller != nullptr) {
        SDL_GameControllerClose(privateData->controller);
    } else {
        SDL_JoystickClose(privateData->joystick);
    }
    delete privateData;
}
