#pragma once

#include "framework/platform/gamepad/GamepadBackEnd.h"

#include <optional>
#include <vector>

// A pad that is plugged in for as long as the object lives. Like a real one it is only looked at when the program
// polls: Gamepad_detectDevices finds it, and Gamepad_processEvents reports its changes and its removal.
// A test that starts the program more than once calls Gamepad_shutdown in between.
class ScriptedGamepad {
public:
    // An XInput pad with its triggers at rest. It takes the first free slot.
    ScriptedGamepad();
    // Any other pad. The model's name must outlive the object.
    explicit ScriptedGamepad(const GamepadModel &padModel);
    ScriptedGamepad(const ScriptedGamepad &) = delete;
    ScriptedGamepad &operator=(const ScriptedGamepad &) = delete;
    ~ScriptedGamepad();

    void press(unsigned buttonID) { buttons.at(buttonID) = true; }
    void release(unsigned buttonID) { buttons.at(buttonID) = false; }
    void moveAxis(unsigned axisID, float value) { axes.at(axisID) = value; }

private:
    friend void GamepadBackEnd_detectDevices();
    friend bool GamepadBackEnd_readDevice(GamepadDevice *device);
    friend void GamepadBackEnd_disposeDevice(GamepadDevicePrivate *privateData);

    void attach();

    std::optional<GamepadModel> model; // none for an XInput pad
    std::vector<bool> buttons;
    std::vector<float> axes;
    GamepadDevicePrivate *record = nullptr; // while the library knows the pad
};
