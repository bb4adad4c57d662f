#pragma once

#include <windows.h>
#include <xinput.h>

// The stand-in libraries hold no state: they pass every call on to this table, which the test program exports under
// the name "standInCalls".
struct StandInCalls {
    bool (*mayLoad)(const char *path);
    DWORD (*getState)(DWORD slot, XINPUT_STATE *state, bool withGuideButton);
    HRESULT (*createDirectInput)(DWORD version, const IID &interfaceID, void **outInterface);
};
