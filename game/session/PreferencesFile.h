#pragma once

#include "framework/platform/application/Preferences.h"

// The defaults, with whatever sound values the player's file holds on top. The caller owns the result.
Preferences *loadPreferences();

// False, after a line on standard error, when the file cannot be written. The old file is then as it was.
bool savePreferences(Preferences *preferences);
