/*
 * Turns the text of a level into a LevelModel in two passes. The first, readSettings, takes the
 * water and the legend and hands back the one-word lines as rows; the second places those rows, so
 * a legend line may stand below the drawing that uses it. Both passes share one LevelReader. A
 * mistake is reported through its line and reading goes on, so one run can report several.
 */
#include "tools/resources/levels/LevelSource.h"

#include "game/model/AuthoringLimits.h"
#include "tools/resources/levels/Legend.h"

#include <cmath>

namespace {

// The editor has no such limits: these only catch slips of the pen.
constexpr double WATER_SPEED_MAX = 8;
constexpr int WATER_LEVEL_MAX = 10000;

struct LevelReader {
    LevelModel *level;
    Legend legend = standardLegend();
    bool hasWater = false;
    bool hasStart = false;
};

void readWater(LevelReader &reader, const SourceLine &line) {
    if (reader.hasWater) {
        line.fail("the water is given twice");
    }
    // Set before the words are checked, so that a malformed water line is not reported as missing
    // as well.
    reader.hasWater = true;
    if (!line.hasWords(3, "water <level> <speed>")) {
        return;
    }
    constexpr double TOLERANCE = 1e-6;
    const int height = line.integer(line.word(1), -WATER_LEVEL_MAX, WATER_LEVEL_MAX);
    // The speed counted in steps must come out whole, but decimal fractions are inexact in binary,
    // hence the tolerance. With steps of 0.005, 0.015 gives about 3 and passes, while 0.012 gives
    // 2.4 and fails.
    const double steps = line.real(line.word(2), -WATER_SPEED_MAX, WATER_SPEED_MAX) / WATER_SPEED_STEP;
    if (std::abs(steps - std::round(steps)) > TOLERANCE) {
        line.fail("the water's speed goes in steps of 0.005");
    }
    reader.level->waterLevel = static_cast<float>(height);
    // Built again from the whole number of steps, which drops the small error of the division.
    reader.level->waterSpeed = static_cast<float>(std::round(steps)) * static_cast<float>(WATER_SPEED_STEP);
    reader.level->waterRow = waterRowAt(reader.level->waterLevel);
}

void placeTile(LevelReader &reader, const SourceLine &line, const Tile &tile, int col, int row) {
    LevelModel *level = reader.level;
    LevelModel_placeBlock(level, col, row, tile.block);
    // Tested before the count grows, so a powerup too many is reported and never written past the
    // array.
    if (tile.powerup && level->powerupCount == POWERUP_COUNT_MAX) {
        line.fail("a level holds at most " + std::to_string(POWERUP_COUNT_MAX) + " powerups");
    } else if (tile.powerup) {
        level->powerups[level->powerupCount++] = {*tile.powerup, col, row};
    }
    if (tile.isStart) {
        if (reader.hasStart) {
            line.fail("there is a second start");
        }
        reader.hasStart = true;
        level->playerStartCol = col;
        level->playerStartRow = row;
    }
}

void readRow(LevelReader &reader, const SourceLine &line, int row) {
    const std::string_view text = line.word(0);
    if (text.size() != LEVEL_WIDTH) {
        line.fail("expected a row of " + std::to_string(LEVEL_WIDTH) + " characters, but got " +
                  std::to_string(text.size()));
    }
    // Stops at the shorter of the two widths: a row of the wrong length has been reported, but its
    // characters are still checked.
    for (int col = 0; col < LEVEL_WIDTH && col < std::ssize(text); col++) {
        if (const auto entry = reader.legend.find(text[col]); entry != reader.legend.end()) {
            placeTile(reader, line, entry->second, col, row);
        } else {
            line.fail(inQuotes(text.substr(col, 1)) + " is not in the legend");
        }
    }
}

// Reads the water and the legend, wherever they stand, and returns the rows of the drawing.
std::vector<SourceLine> readSettings(LevelReader &reader, const std::vector<SourceLine> &lines) {
    std::vector<SourceLine> rows;
    for (const SourceLine &line : lines) {
        if (line.word(0) == "water") {
            readWater(reader, line);
        } else if (line.word(1) == "=") {
            // Changes the legend while rows are only collected, which is why no row may be placed
            // in this loop.
            readLegendLine(line, reader.legend);
        } else if (line.words.size() == 1) {
            rows.push_back(line);
        } else {
            line.fail("expected the water, a line of the legend or a row without spaces");
        }
    }
    return rows;
}

} // namespace

LevelModel *createLevelFromSource(const std::string &file, std::string_view text, Mistakes &mistakes) {
    const SourceLine firstLine = {file, 1, "", {}, &mistakes}; // takes the blame for what is missing
    if (!text.starts_with("//")) {
        firstLine.fail("expected a comment that gives the level's idea");
    }

    LevelReader reader = {LevelModel_create()};
    const std::vector<SourceLine> rows = readSettings(reader, splitSource(file, text, mistakes));
    for (int row = 0; row < LEVEL_HEIGHT && row < std::ssize(rows); row++) {
        readRow(reader, rows[row], row);
    }

    // A wrong number of rows hides the check for a start, since the start may stand in a row that
    // is missing. With no rows at all, the first line takes the blame.
    if (rows.size() != LEVEL_HEIGHT) {
        (rows.empty() ? firstLine : rows.back())
            .fail("expected " + std::to_string(LEVEL_HEIGHT) + " rows, but got " + std::to_string(rows.size()));
    } else if (!reader.hasStart) {
        rows.front().fail("the drawing has no start");
    }
    if (!reader.hasWater) {
        firstLine.fail("the water is missing");
    }
    return reader.level;
}
