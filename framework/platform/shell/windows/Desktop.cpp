/*
 * Provides the file dialogs, links, beep and battery readings through Windows' own calls. Dialogs
 * are owned by the shell's window and write the choice into the caller's buffer. Battery readings
 * are queried afresh on each call, and a failed status query is reported as unknown.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/windows/WGLShell.h"

#include <cderr.h>
#include <commdlg.h>
#include <powrprof.h>
#include <shellapi.h>

namespace {

// The members of SYSTEM_POWER_STATUS.
constexpr BYTE LINE_OFFLINE = 0;
constexpr BYTE LINE_ONLINE = 1;
constexpr BYTE FLAG_CHARGING = 8;
constexpr BYTE FLAG_NO_BATTERY = 128;

// The flags are bits and may be combined: on mains power, 9 contains the charging bit 8 and gives
// charging, while 1 gives charged. Line values other than 0 and 1 mean that the state is unknown.
ShellBatteryState batteryStateOf(const SYSTEM_POWER_STATUS &status) {
    if (status.ACLineStatus != LINE_ONLINE) {
        return status.ACLineStatus == LINE_OFFLINE ? BATTERY_STATE_DISCHARGING : BATTERY_STATE_UNKNOWN;
    }
    if ((status.BatteryFlag & FLAG_NO_BATTERY) != 0) {
        return BATTERY_STATE_NO_BATTERY;
    }
    return (status.BatteryFlag & FLAG_CHARGING) != 0 ? BATTERY_STATE_CHARGING : BATTERY_STATE_CHARGED;
}

// Windows shows no dialog at all when the proposed name cannot be a file's, so such a name is withdrawn.
bool showSaveDialog(OPENFILENAMEA &request) {
    if (GetSaveFileNameA(&request)) {
        return true;
    }
    // Cancelling also returns false but leaves no such error, so it does not bring up a second
    // dialog.
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME) {
        return false;
    }
    request.lpstrFile[0] = '\0';
    return GetSaveFileNameA(&request);
}

} // namespace

bool ShellBackEnd_showFileDialog(FileDialog dialog, const char *basePath, char *path, unsigned maxLength) {
    // path holds the proposed name on entry and the choice afterwards; maxLength includes the
    // terminator.
    OPENFILENAMEA request = {
        .lStructSize = sizeof(request),
        .hwndOwner = wglShell.window,
        .lpstrFile = path,
        .nMaxFile = maxLength,
        .lpstrInitialDir = basePath,
        .Flags = OFN_NOCHANGEDIR,
    };
    return dialog == FileDialog::SAVE ? showSaveDialog(request) : GetOpenFileNameA(&request);
}

void Shell_openURL(const char *url) {
    ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}

void Shell_systemBeep() {
    MessageBeep(MB_OK);
}

ShellBatteryState Shell_getBatteryState() {
    SYSTEM_POWER_CAPABILITIES capabilities;
    // A machine without system batteries is answered here. If this query fails, the power status
    // decides alone.
    if (GetPwrCapabilities(&capabilities) && !capabilities.SystemBatteriesPresent) {
        return BATTERY_STATE_NOT_PRESENT;
    }
    SYSTEM_POWER_STATUS status;
    return GetSystemPowerStatus(&status) ? batteryStateOf(status) : BATTERY_STATE_UNKNOWN;
}

float Shell_getBatteryLevel() {
    SYSTEM_POWER_STATUS status;
    // Windows gives 255 for an unknown percentage, which becomes -1; 57 becomes 0.57.
    bool known = GetSystemPowerStatus(&status) && status.BatteryLifePercent <= 100;
    return known ? static_cast<float>(status.BatteryLifePercent) / 100 : -1;
}
