#pragma once

#include "framework/platform/input/InputMap.h"

// The controls of a player who has not chosen any. The caller owns the map.
InputMap *createDefaultInputMap();
