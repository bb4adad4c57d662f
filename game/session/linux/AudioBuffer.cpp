/*
 * Gives the shared short buffer length, whatever the system's version.
 */
#include "game/session/AudioBuffer.h"

unsigned long audioBufferFrames() {
    return SHORT_AUDIO_BUFFER_FRAMES;
}
