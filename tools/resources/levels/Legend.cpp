/*
 * Builds the legend that maps characters to tiles, from a standard set and from lines such as "A =
 * key on stone". A cursor walks the words after the "=": the start and powerups are taken first,
 * then the kind of block, and a kind with properties goes on to take its own. Mistakes are
 * recorded on the line while reading continues with fallback values. A legend line can add a
 * character but cannot change one that already has a meaning.
 */
#include "tools/resources/levels/Legend.h"

#include "game/model/AuthoringLimits.h"

#include <cmath>

namespace {

// In the order of BlockType. The kinds that have properties have no character of their own.
constexpr std::string_view KIND_NAMES[] = {"empty",  "stone",    "blue",       "yellow",   "crumbling", "switchable",
                                           "deadly", "moving",   "floating",   "phasing",  "locked",    "ladder",
                                           "switch", "pushable", "trampoline", "teleport", "fire",      "ice",
                                           "sand",   "sticky",   "falling"};
// The position is the BlockType, and a space means no character: position 5, switchable, has a
// space, and position 6, deadly, has X.
constexpr std::string_view KIND_CHARACTERS = ".#BY% X W LH OT FI:~V";
// Catches a block type added without a name and a character here, though not entries in the wrong
// order.
static_assert(std::size(KIND_NAMES) == BLOCK_TYPE_COUNT && KIND_CHARACTERS.size() == BLOCK_TYPE_COUNT);

struct PowerupKind {
    PowerupType type;
    std::string_view name;
    char character;
};
constexpr PowerupKind POWERUP_KINDS[] = {
    {POWERUP_TYPE_KEY, "key", 'K'}, {POWERUP_TYPE_HEART, "heart", '+'}, {POWERUP_TYPE_GEM, "gem", '*'}};

constexpr char START_CHARACTER = '@';
constexpr std::string_view DIRECTION_NAMES[] = {"left", "right", "up", "down"};
// "off" must stay first, as takeState treats index 0 as false; an unknown state therefore also
// reads as off.
constexpr std::string_view STATE_NAMES[] = {"off", "on"};
constexpr double SPEED_MAX = double{BLOCK_SPEED_STEPS_MAX} * BLOCK_SPEED_STEP / BLOCK_SPEED_ONE; // in pixels a tick

// The words of a legend line that follow its "=", taken one by one.
struct Words {
    const SourceLine &line;
    // Skips the character at 0 and the "=" at 1.
    size_t next = 2;

    bool atEnd() const { return next >= line.words.size(); }
    // Moves on even past the last word and then gives an empty one, which the reader using it
    // reports.
    std::string_view take() { return line.word(next++); }
    int takeID() { return line.integer(take(), 1, BLOCK_ID_MAX); }
    int takeSeconds() { return line.integer(take(), 0, PHASING_SECONDS_MAX); }
    bool takeState() { return line.choice(take(), STATE_NAMES) != 0; }

    // Moves on only when the word matches, so a refused word is still there for the next reader.
    bool accept(std::string_view word) {
        const bool found = line.word(next) == word;
        next += found ? 1 : 0;
        return found;
    }
};

// Needs a state and at least one ID: "on 3 5" sets the first two IDs to 3 and 5. Words past the
// last ID slot are left for readLegendLine to report.
void readSwitchable(Words &words, Block &block) {
    block.switchedOn = words.takeState();
    int count = 0;
    do {
        block.switchIDs[count++] = words.takeID();
    } while (count < SWITCH_ID_COUNT && !words.atEnd());
}

void readMoving(Words &words, Block &block) {
    block.direction = static_cast<Direction>(words.line.choice(words.take(), DIRECTION_NAMES));
    const double speed = words.line.real(words.take(), 0, SPEED_MAX) * BLOCK_SPEED_ONE;
    // The speed is in the model's units by now, where valid speeds are whole multiples of the
    // step. 0.25 passes, while 0.3 lies between two steps and is a mistake.
    if (std::fmod(speed, BLOCK_SPEED_STEP) != 0) {
        words.line.fail("a block's speed goes in steps of 0.125");
    }
    block.speed = static_cast<int>(speed);
}

// "2 1 after 3 off" means 2 seconds on, 1 off, a delay of 3 and a start in the off state. Without
// "after" the block starts on.
void readPhasing(Words &words, Block &block) {
    block.onPeriod = words.takeSeconds();
    block.offPeriod = words.takeSeconds();
    block.initiallyOn = true;
    if (words.accept("after")) {
        block.initialDelay = words.takeSeconds();
        block.initiallyOn = words.takeState();
    }
}

void readBlock(Words &words, Block &block) {
    // An unknown kind falls back to index 0, the empty block, so none of the property readers
    // runs.
    block.type = static_cast<BlockType>(words.line.choice(words.take(), KIND_NAMES));
    if (block.type == BLOCK_TYPE_SWITCHABLE) {
        readSwitchable(words, block);
    } else if (block.type == BLOCK_TYPE_MOVING) {
        readMoving(words, block);
    } else if (block.type == BLOCK_TYPE_PHASING) {
        readPhasing(words, block);
    } else if (block.type == BLOCK_TYPE_SWITCH) {
        block.switchID = words.takeID();
    } else if (block.type == BLOCK_TYPE_TELEPORT) {
        block.teleportID = words.takeID();
    }
}

// Takes the next word if it names the start or a powerup, and the tile has none yet.
bool acceptOverlay(Words &words, Tile &tile) {
    // A second "start" is not accepted, so it reaches readBlock and is reported there as an
    // unknown kind. A second powerup ends the same way.
    if (!tile.isStart && words.accept("start")) {
        tile.isStart = true;
        return true;
    }
    for (const PowerupKind &kind : POWERUP_KINDS) {
        if (!tile.powerup && words.accept(kind.name)) {
            tile.powerup = kind.type;
            return true;
        }
    }
    return false;
}

// In "start on key on stone" the loop takes "start on" and "key on", then leaves "stone" to
// readBlock. An overlay without "on" ends the tile, and its block keeps the value it began with.
Tile readTile(Words &words) {
    Tile tile;
    while (acceptOverlay(words, tile)) {
        if (!words.accept("on")) {
            return tile;
        }
    }
    readBlock(words, tile.block);
    return tile;
}

} // namespace

Legend standardLegend() {
    Legend legend;
    for (int type = 0; type < BLOCK_TYPE_COUNT; type++) {
        if (KIND_CHARACTERS[type] != ' ') {
            // Indexing the legend creates the tile, so only its block type needs setting.
            legend[KIND_CHARACTERS[type]].block.type = static_cast<BlockType>(type);
        }
    }
    for (const PowerupKind &kind : POWERUP_KINDS) {
        legend[kind.character].powerup = kind.type;
    }
    legend[START_CHARACTER].isStart = true;
    return legend;
}

void readLegendLine(const SourceLine &line, Legend &legend) {
    // Remembered so that leftover words are reported only if the tile read without a mistake.
    // After an unknown kind, its properties would otherwise bring a second, misleading message.
    const size_t earlierMistakes = line.mistakes->size();
    Words words{line};
    const Tile tile = readTile(words);
    if (!words.atEnd() && line.mistakes->size() == earlierMistakes) {
        line.fail(inQuotes(words.take()) + " is one word too many");
    }

    const std::string_view name = line.word(0);
    if (name.size() != 1 || name == "/") { // a row that began with two would be a comment
        // The tile has been read by now, so a bad name and a mistake in the tile both show in one
        // run.
        line.fail("expected one character other than / before the =");
    } else if (!legend.emplace(name[0], tile).second) {
        line.fail(inQuotes(name) + " already has a meaning");
    }
}
