#pragma once

#include "tools/resources/Build.h"

// The sprites, the font, the title screen's pictures, the shaders and the program's icon.
void makePictureResources(Build &build);
