/*
 * Runs the desktop functions of the Windows shell with replacements for the calls that would ask
 * the machine or bother the player. The replacements answer from the variables here, and those
 * that would show or sound something note it in calls. Both outlast a test, so a test sets or
 * clears what it relies on first. The cursor test uses the real system instead.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/windows/WGLShell.h"
#include "tests/support/windows/ImportSlot.h"

#include <cderr.h>
#include <commdlg.h>
#include <gtest/gtest.h>
#include <optional>
#include <powrprof.h>

WGLShell wglShell;

namespace {

using Calls = std::vector<std::string>;

Calls calls;
std::optional<bool> batteriesPresent; // empty when Windows cannot tell
std::optional<SYSTEM_POWER_STATUS> powerStatus;
bool playerCancels;
DWORD dialogError;

BOOL WINAPI getPowerStatus(SYSTEM_POWER_STATUS *outStatus) {
    *outStatus = powerStatus.value_or(SYSTEM_POWER_STATUS{});
    return powerStatus.has_value();
}

HINSTANCE WINAPI execute(HWND, const char *verb, const char *file, const char *parameters, const char *, int) {
    calls.push_back(std::string(verb) + " " + file + (parameters != nullptr ? " with parameters" : ""));
    return nullptr;
}

BOOL WINAPI beep(UINT kind) {
    calls.emplace_back(kind == MB_OK ? "beep" : "another sound");
    return TRUE;
}

// Unlike Wine's dialog, Windows' own refuses to open with such a name.
BOOL WINAPI getSaveFileName(OPENFILENAMEA *request) {
    dialogError = strpbrk(request->lpstrFile, "<>|\"") != nullptr ? FNERR_INVALIDFILENAME : 0;
    if (dialogError == 0) {
        calls.push_back(std::string("dialog ") + request->lpstrFile);
    }
    // A cancelled dialog returns false like a refused one, but leaves an error of 0, by which the
    // caller can tell them apart.
    return dialogError == 0 && !playerCancels;
}

DWORD WINAPI getDialogError() {
    return dialogError;
}

} // namespace

// The number is the size of the arguments in bytes, as 32-bit Windows puts it into the names of
// its functions: six of four bytes make 24 for ShellExecuteA.
auto *powerStatusSlot IMPORT_SLOT("GetSystemPowerStatus", "4") = getPowerStatus;
auto *executeSlot IMPORT_SLOT("ShellExecuteA", "24") = execute;
auto *beepSlot IMPORT_SLOT("MessageBeep", "4") = beep;
auto *saveFileNameSlot IMPORT_SLOT("GetSaveFileNameA", "4") = getSaveFileName;
auto *dialogErrorSlot IMPORT_SLOT("CommDlgExtendedError", "0") = getDialogError;

// Takes the system function's own name, unlike the others, which go through import slots.
BOOLEAN WINAPI GetPwrCapabilities(SYSTEM_POWER_CAPABILITIES *outCapabilities) {
    outCapabilities->SystemBatteriesPresent = batteriesPresent.value_or(false);
    return batteriesPresent.has_value();
}

TEST(DesktopTest, TheBatteryFollowsThePowerStatus) {
    using Status = SYSTEM_POWER_STATUS; // line, flags, percentage
    // The flags add up: 9 is 8 for charging and 1 for a high charge, so {1, 9, 50} is charging at
    // 0.5, while {1, 1, 100} is on mains without the 8 and counts as charged. A percentage of 255
    // means unknown and gives -1. The first two rows differ only in whether Windows can tell about
    // batteries, and that alone changes the state.
    const struct {
        std::optional<bool> present;
        std::optional<Status> status;
        ShellBatteryState state;
        float level;
    } cases[] = {
        {false, Status{1, 128, 255}, BATTERY_STATE_NOT_PRESENT, -1},
        {std::nullopt, Status{1, 128, 255}, BATTERY_STATE_NO_BATTERY, -1},
        {true, std::nullopt, BATTERY_STATE_UNKNOWN, -1},
        {true, Status{255, 1, 75}, BATTERY_STATE_UNKNOWN, 0.75f},
        {true, Status{0, 4, 0}, BATTERY_STATE_DISCHARGING, 0},
        {true, Status{1, 9, 50}, BATTERY_STATE_CHARGING, 0.5f},
        {true, Status{1, 1, 100}, BATTERY_STATE_CHARGED, 1},
    };
    for (const auto &power : cases) {
        SCOPED_TRACE(&power - cases);
        batteriesPresent = power.present;
        powerStatus = power.status;
        EXPECT_EQ(Shell_getBatteryState(), power.state);
        EXPECT_EQ(Shell_getBatteryLevel(), power.level);
    }
}

TEST(DesktopTest, AddressesAndBeepsGoToTheSystem) {
    calls.clear();
    Shell_openURL("https://example.org/?a b");
    Shell_systemBeep();
    EXPECT_EQ(calls, (Calls{"open https://example.org/?a b", "beep"}));
}

TEST(DesktopTest, TheSaveDialogOpensOnceWhateverNameIsProposed) {
    // The quotes would make the dialog refuse the second name, so it must open with an empty one
    // instead. One entry is expected after a cancel too, which must not be taken for a refusal and
    // open the dialog again.
    for (const auto &[proposed, shown] : {std::pair{"Caves", "dialog Caves"}, {"\"Deep\" Caves", "dialog "}}) {
        for (const bool cancel : {false, true}) {
            calls.clear();
            playerCancels = cancel;
            char path[MAX_PATH];
            strcpy(path, proposed);
            EXPECT_EQ(ShellBackEnd_showFileDialog(FileDialog::SAVE, nullptr, path, sizeof(path)), !cancel);
            EXPECT_EQ(calls, Calls{shown});
        }
    }
}

TEST(DesktopTest, ACursorShapeLastsUntilAnotherKnownOne) {
    wglShell.window = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    for (const auto &[shape, name] : {std::pair{CURSOR_SHAPE_IBEAM, IDC_IBEAM}, {CURSOR_SHAPE_UP_ARROW, IDC_UPARROW}}) {
        Shell_setCursor(shape);
        // 99 is no known shape, so the cursor set just before must stay.
        Shell_setCursor(static_cast<MouseCursorShape>(99));
        HCURSOR expected = LoadCursorA(nullptr, name);
        EXPECT_EQ(GetCursor(), expected);
        // Windows goes back to the class's cursor at every move of the mouse.
        EXPECT_EQ(GetClassLongPtrA(wglShell.window, GCLP_HCURSOR), reinterpret_cast<ULONG_PTR>(expected));
    }
    DestroyWindow(wglShell.window);
}
