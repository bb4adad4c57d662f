/*
 * Serves points and names from one table indexed by type. The unsigned parameter makes a negative
 * type a huge number, which like 4 and above falls back to entry 0.
 */
#include "game/model/Powerup.h"

#include <iterator>

namespace {

struct PowerupKind {
    const char *name;
    int points;
};

// By PowerupType, after an entry for the unknown ones.
constexpr PowerupKind POWERUP_KINDS[] = {{nullptr, 0}, {"key", 10}, {"heart", 50}, {"gem", 200}};

const PowerupKind &powerupKindOf(unsigned int type) {
    return POWERUP_KINDS[type < std::size(POWERUP_KINDS) ? type : 0];
}

} // namespace

int getPowerupPointValue(unsigned int type) {
    return powerupKindOf(type).points;
}

const char *getPowerupName(PowerupType type) {
    return powerupKindOf(type).name;
}
