// The code of every stand-in library. A .def file chooses what each one exports.

#include "tests/framework/platform/gamepad/windows/stand_ins/StandIn.h"

#include <bit>

#pragma GCC diagnostic ignored "-Wmissing-declarations"

namespace {

const StandInCalls &calls() {
    return *std::bit_cast<const StandInCalls *>(GetProcAddress(GetModuleHandleA(nullptr), "standInCalls"));
}

} // namespace

extern "C" {

// To its caller, a library that refuses to load is a missing one.
BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void *) {
    char path[MAX_PATH];
    return reason != DLL_PROCESS_ATTACH || (GetModuleFileNameA(library, path, MAX_PATH) != 0 && calls().mayLoad(path));
}

DWORD WINAPI standInGetState(DWORD slot, XINPUT_STATE *state) {
    return calls().getState(slot, state, false);
}

DWORD WINAPI standInGetStateEx(DWORD slot, XINPUT_STATE *state) {
    return calls().getState(slot, state, true);
}

DWORD WINAPI standInGetCapabilities(DWORD slot, DWORD, XINPUT_CAPABILITIES *) {
    XINPUT_STATE state;
    return standInGetState(slot, &state);
}

HRESULT WINAPI standInCreateDirectInput(HINSTANCE, DWORD version, const IID &interfaceID, void **outInterface, void *) {
    return calls().createDirectInput(version, interfaceID, outInterface);
}
}
