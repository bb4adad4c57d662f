#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/linux/Bell.h"

#include <SDL.h>
#include <string>

// SDL hands the text to xdg-open, which would take a path that begins with a dash for an option.
void Shell_openURL(const char *url) {
    const std::string argument = std::string(url[0] == '-' ? "./" : "") + url;
    SDL_OpenURL(argument.c_str());
}

void Shell_systemBeep() {
    ringBell();
}

ShellBatteryState Shell_getBatteryState() {
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
    case SDL_POWERSTATE_ON_BATTERY:
        return BATTERY_STATE_DISCHARGING;
    case SDL_POWERSTATE_NO_BATTERY:
        return BATTERY_STATE_NOT_PRESENT;
    case SDL_POWERSTATE_CHARGING:
        return BATTERY_STATE_CHARGING;
    case SDL_POWERSTATE_CHARGED:
        return BATTERY_STATE_CHARGED;
    default:
        return BATTERY_STATE_UNKNOWN;
    }
}

float Shell_getBatteryLevel() {
    int percentage = -1;
    SDL_GetPowerInfo(nullptr, &percentage);
    return percentage >= 0 && percentage <= 100 ? static_cast<float>(percentage) / 100 : -1;
}
