#pragma once

#include "tools/resources/sounds/Audio.h"

#include <optional>
#include <string>

// The bytes of an Ogg Vorbis file of just as many frames; none when the encoder refuses. Quality goes from 0 to 1.
std::optional<std::string> encodeVorbis(const Audio &audio, float quality);
