#pragma once

#include "game/model/Physics.h"

// Moves the player back out of what he has run into during this tick, pushing what gives way, and lets him stand or
// fall. Sets his tile from where he ends up. Returns the sides on which he reached out of his tile and met nothing.
Overlaps resolvePlayerCollisions(Physics &physics);
