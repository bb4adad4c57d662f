#pragma once

#include "tools/resources/sounds/Notation.h"

// The mono sounds that a source such as assets/sounds/effects.txt describes.
Named<Audio> renderEffects(std::span<const SourceLine> lines, const Named<Instrument> &instruments);
