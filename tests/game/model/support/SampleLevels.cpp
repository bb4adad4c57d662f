/*
 * Builds the levels and replays that tests feed to the game model. Drawn levels go from rows of
 * letters through draw, which turns each letter into a start, a powerup or a block and places it;
 * crowded ones begin with a drawing of the start alone and fill a rectangle beside it. Random
 * levels and replays take their choices from a seeded Dice, so the number and order of rolls is
 * part of the result: one roll more or less changes what comes after it.
 */
#include "tests/game/model/support/SampleLevels.h"

#include <random>

namespace {

// A letter's position is cast to the enum, so the string must keep BlockType's order. The `>` is
// here for randomBlock, since draw looks among the direction letters first.
constexpr std::string_view BLOCK_LETTERS = ".#byc=x>wpLH!oT@fisgF"; // by BlockType
constexpr std::string_view DIRECTION_LETTERS = "<>^v";
constexpr std::string_view POWERUP_LETTERS = "kh*";
constexpr size_t NOT_FOUND = std::string_view::npos;

// Switches and switchable blocks get the same ID, so those in one drawing belong together.
Block blockOfType(BlockType type) {
    Block block = type == BLOCK_TYPE_PHASING ? phasingBlock(0, 1, 1, true) : Block{type};
    if (type == BLOCK_TYPE_SWITCHABLE) {
        block.switchIDs[0] = 1;
        block.switchedOn = true;
    } else if (type == BLOCK_TYPE_SWITCH) {
        block.switchID = 1;
    } else if (type == BLOCK_TYPE_TELEPORT) {
        block.teleportID = 1;
    }
    return block;
}

void draw(LevelModel &level, int col, int row, char letter) {
    Block block = {};
    if (letter == 'P') {
        level.playerStartCol = col;
        level.playerStartRow = row;
    } else if (const size_t powerup = POWERUP_LETTERS.find(letter); powerup != NOT_FOUND) {
        // Positions count from 0 but these types from 1, so `h` becomes 2. The powerup's own cell
        // gets an empty block below, as does the start's.
        level.powerups[level.powerupCount++] = {static_cast<PowerupType>(powerup + 1), col, row};
    } else if (const size_t direction = DIRECTION_LETTERS.find(letter); direction != NOT_FOUND) {
        block = movingBlock(static_cast<Direction>(direction));
    } else {
        block = blockOfType(static_cast<BlockType>(BLOCK_LETTERS.find(letter)));
    }
    LevelModel_placeBlock(&level, col, row, block);
}

LevelModel crowdedLevel(int firstRow, const Block &block) {
    LevelModel level = drawLevel({"P"});
    // Column 0 stays out of the rectangle, which keeps the start clear.
    fill(level, {1, firstRow}, {31, 28}, block);
    return level;
}

// The standard fixes the engine's numbers, but not those of its distributions.
struct Dice {
    std::mt19937 engine;

    // Gives 0 to sides - 1; `sides` must be above zero.
    int roll(int sides) { return static_cast<int>(engine() % static_cast<unsigned int>(sides)); }
};

Block randomBlock(Dice &dice) {
    // Mostly things that move, and few that kill, so that a game lasts.
    constexpr std::string_view LETTERS = "######>>>>>>>>wwwwwoooooiiiiHHHHFFbyc==ppL!!T@@sgfx";
    const auto type = static_cast<BlockType>(BLOCK_LETTERS.find(LETTERS[dice.roll(LETTERS.size())]));
    // Both are rolled for every type, so a block costs three rolls whatever it becomes. With 3 and
    // 20, a moving block gets direction 3 and 2.5 pixels a tick, while a phasing one gets a delay
    // of 1, periods of 2 on and 1 off, and starts off. Speeds and periods can be zero.
    const int first = dice.roll(4);
    const int second = dice.roll(32);
    if (type == BLOCK_TYPE_MOVING) {
        return movingBlock(static_cast<Direction>(first), static_cast<float>(second) / 8);
    }
    return type == BLOCK_TYPE_PHASING ? phasingBlock(first / 2, second % 3, second / 12, first % 2 == 0)
                                      : blockOfType(type);
}

} // namespace

Block movingBlock(Direction direction, float pixelsPerTick) {
    Block block = {BLOCK_TYPE_MOVING};
    block.direction = direction;
    // The speed is a whole number of steps of 1/BLOCK_SPEED_ONE pixel; the cast drops any finer
    // fraction.
    block.speed = static_cast<int>(pixelsPerTick * BLOCK_SPEED_ONE);
    return block;
}

Block phasingBlock(int initialDelay, int onPeriod, int offPeriod, bool initiallyOn) {
    Block block = {BLOCK_TYPE_PHASING};
    block.initialDelay = initialDelay;
    block.onPeriod = onPeriod;
    block.offPeriod = offPeriod;
    block.initiallyOn = initiallyOn;
    return block;
}

// Both corners are included. `first` must hold the smaller column and row, or no cell is filled.
void fill(LevelModel &level, TilePosition first, TilePosition last, const Block &block) {
    for (int row = first.row; row <= last.row; row++) {
        for (int col = first.col; col <= last.col; col++) {
            LevelModel_placeBlock(&level, col, row, block);
        }
    }
}

LevelModel drawLevel(std::initializer_list<std::string_view> rows, int lastRow) {
    LevelModel level;
    LevelModel_init(&level);
    level.waterSpeed = 0;
    // One above the first row, because the loop steps before it draws: three rows ending at 10
    // start from 7 and land on 8, 9 and 10.
    int row = lastRow - static_cast<int>(rows.size());
    for (const std::string_view letters : rows) {
        row++;
        for (size_t col = 0; col < letters.size(); col++) {
            draw(level, static_cast<int>(col), row, letters[col]);
        }
    }
    return level;
}

LevelModel typicalLevel() {
    LevelModel level = drawLevel(
        {
            "..H..........*..................",
            "##H####..ppp..FFF..####...v...##",
            "..H.............................",
            "..H....i.........o...........h..",
            "..H...####..>.......#..bbb...###",
            "..H...............o.............",
            "#####....===...ccc##..yyy...^...",
            ".........i....k.................",
            "...w..<......###.....xx.......H.",
            "..###....f...........##.......H.",
            "......*.....o....w.........k..H.",
            "@...#......###...w....>..#....H.",
            "##......^.....................H.",
            "P.k.o.L.!..*...i....f...w..!..H@",
            "###########gg#####ss##T###cc####",
        },
        LEVEL_HEIGHT - 1);
    level.waterLevel = -40;
    level.waterSpeed = 0.25f;
    // The row is derived from the level, so it must be set again whenever the level changes.
    level.waterRow = waterRowAt(level.waterLevel);
    return level;
}

LevelModel boulderLevel() {
    return crowdedLevel(1, {BLOCK_TYPE_PUSHABLE});
}

LevelModel floatingLevel() {
    LevelModel level = crowdedLevel(8, {BLOCK_TYPE_FLOATING});
    level.waterLevel = 0;
    level.waterSpeed = 0.5f;
    level.waterRow = 0;
    return level;
}

LevelModel movingLevel() {
    return crowdedLevel(1, movingBlock(DIRECTION_RIGHT));
}

LevelModel pileLevel() {
    LevelModel level = drawLevel({"P"});
    fill(level, {3, 2}, {28, 27}, {BLOCK_TYPE_PUSHABLE});
    for (int col = 3; col <= 28; col++) {
        // Odd columns are lifted by an eighth of a pixel a tick while even ones rest on stone, so
        // neighbouring boulders stop lining up and one can press on two in the next column.
        LevelModel_placeBlock(&level, col, 28,
                              col % 2 == 1 ? movingBlock(DIRECTION_UP, 0.125f) : Block{BLOCK_TYPE_STONE});
    }
    // Column 2 is the gap that this block crosses before it meets the pile.
    LevelModel_placeBlock(&level, 1, 14, movingBlock(DIRECTION_RIGHT));
    return level;
}

LevelModel randomLevel(unsigned int seed, int crowding) {
    Dice dice = {std::mt19937(seed)};
    LevelModel level = drawLevel();
    for (int cell = 0; cell < LEVEL_CELL_COUNT; cell++) {
        if (dice.roll(100) < crowding) {
            LevelModel_placeBlock(&level, cell % LEVEL_WIDTH, cell / LEVEL_WIDTH, randomBlock(dice));
        }
    }
    for (Powerup &powerup : level.powerups) {
        // Braces evaluate from left to right, so type, column and row are rolled in that order by
        // every compiler. The arguments of a function call would not promise this.
        powerup = {static_cast<PowerupType>(dice.roll(4)), dice.roll(LEVEL_WIDTH), dice.roll(LEVEL_HEIGHT)};
    }
    level.powerupCount = POWERUP_COUNT_MAX;
    level.playerStartCol = dice.roll(LEVEL_WIDTH);
    level.playerStartRow = 3 + dice.roll(LEVEL_HEIGHT - 4);
    // The start is rolled after the blocks, so its cell may hold one by now.
    LevelModel_placeBlock(&level, level.playerStartCol, level.playerStartRow, {});
    level.waterLevel = static_cast<float>(dice.roll(400) - 100);
    // About -0.29 to 0.68, so the water can also fall. Dividing by a power of two keeps the value
    // exact.
    level.waterSpeed = static_cast<float>(dice.roll(1000) - 300) / 1024;
    level.waterRow = waterRowAt(level.waterLevel);
    return level;
}

Replay randomReplay(unsigned int seed, unsigned int ticks) {
    Dice dice = {std::mt19937(seed)};
    Replay replay = {{1, REPLAY_KEY_RIGHT}};
    // The entries add up to `ticks`: for 30, a first tick and a roll of 24 leave 5, and a next
    // roll of 10 is cut to that. Even for 0 ticks the first entry stays.
    for (unsigned int played = 1; played < ticks; played += replay.back().ticks) {
        const auto duration = static_cast<unsigned int>(1 + dice.roll(24));
        const auto walking = static_cast<ReplayKeys>(dice.roll(4));
        const auto others = static_cast<ReplayKeys>(dice.roll(32));
        // Combining two rolls with "and" sets each of the five bits in a quarter of the cases, so
        // these keys are pressed less often than the walking ones.
        replay.push_back({std::min(duration, ticks - played), walking | (others & dice.roll(32))});
    }
    return replay;
}
