#pragma once

constexpr unsigned long SHORT_AUDIO_BUFFER_FRAMES = 768; // about 17 ms

// The frames in one buffer of output: as few as this system plays without gaps.
unsigned long audioBufferFrames();
