#pragma once

// These values are stored in level files. A file may hold others, which are kept, unseen and worth nothing.
enum PowerupType : int {
    POWERUP_TYPE_KEY = 1,
    POWERUP_TYPE_HEART,
    POWERUP_TYPE_GEM,
};

struct Powerup {
    PowerupType type;
    int col, row;
};

int getPowerupPointValue(unsigned int type);

// The name of its sprite, and of the sound of collecting it; null for an unknown type.
const char *getPowerupName(PowerupType type);
