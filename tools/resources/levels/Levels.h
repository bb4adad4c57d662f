#pragma once

#include "tools/resources/Build.h"

// Makes the file of each built-in level set from its folder in assets/levels/.
void makeLevels(Build &build);
