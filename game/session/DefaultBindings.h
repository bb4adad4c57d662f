#pragma once

#include "framework/platform/input/InputMap.h"

// How far a stick goes before its action begins, and how far back before it ends. A rebound axis gets the same.
constexpr float AXIS_TRIGGER_THRESHOLD = 0.5f;
constexpr float AXIS_RELEASE_THRESHOLD = 0.375f;

// The controls of a player who has not chosen any. The caller owns the map.
InputMap *createDefaultInputMap();
