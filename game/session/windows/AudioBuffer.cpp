/*
 * Picks the audio buffer length by the Windows major version: long below 6, and also when the
 * version cannot be read and counts as 0.
 */
#include "game/session/AudioBuffer.h"

#include <windows.h>

namespace {

constexpr DWORD FIRST_VERSION_WITH_SHORT_BUFFERS = 6;
constexpr unsigned long LONG_AUDIO_BUFFER_FRAMES = 2048;

DWORD majorVersion() {
    OSVERSIONINFOA version = {.dwOSVersionInfoSize = sizeof(version)};
    return GetVersionExA(&version) ? version.dwMajorVersion : 0;
}

} // namespace

unsigned long audioBufferFrames() {
    return majorVersion() < FIRST_VERSION_WITH_SHORT_BUFFERS ? LONG_AUDIO_BUFFER_FRAMES : SHORT_AUDIO_BUFFER_FRAMES;
}
