#pragma once

#include "tools/resources/Build.h"

// Makes each effect's file, sounds.json and music.ogg from assets/sounds/.
void makeSounds(Build &build);
