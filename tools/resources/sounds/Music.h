#pragma once

#include "tools/resources/sounds/Notation.h"

// The stereo loop that a score such as assets/sounds/music.txt describes; no channels when it has no bars.
Audio renderMusic(std::span<const SourceLine> lines, const Named<Instrument> &instruments);
