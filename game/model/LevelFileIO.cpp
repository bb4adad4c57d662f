/*
 * Converts level sets to and from the bytes of a level file, through two small streams that carry
 * on after an error. Reader and Writer each keep a flag that stays false once it is false, so the
 * functions for tiles, cells, powerups and levels need few checks of their own, and the flag
 * decides at the end whether there is a result. Reading and writing go through the same fields in
 * the same order, so a change of layout has to be made on both sides. A cell's settings travel as
 * one 64-bit value whose meaning depends on the block type.
 */
#include "game/model/LevelFileIO.h"

#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/MemoryIO.h"
#include "framework/core/utilities/SaturatingCast.h"

#include <string_view>

// All numbers are big-endian. Bytes called unused are written as zero and ignored when read.
//   file     level count (2), levels
//   level    start column (2), start row (2), 960 cells, powerup count (2), powerups,
//            water level (4), water speed (4), reserved (2)
//   cell     type (1), unused (8), switched on (1), settings (2), more settings (4)
//   powerup  type (1), unused (2), column (2), row (2)

namespace {

constexpr size_t CELL_UNUSED_SIZE = 8;
constexpr size_t POWERUP_UNUSED_SIZE = 2;
constexpr float FIXED_POINT_ONE = 65536; // water values are signed 16.16

// A run of bits in a cell's settings. The 16 bits of the first word count from 0, the 32 of the second from 16.
struct BitField {
    int first, width;

    // A width of 5 gives (1 << 5) - 1 = 31, which is five set bits.
    uint64_t mask() const { return (uint64_t{1} << width) - 1; }
    // The shift is done before the masking. From settings of 22, binary 10110, DIRECTION_BITS
    // takes 22 & 3 = 2, which is up, and SPEED_BITS takes 22 >> 2 = 5 steps.
    int unpack(uint64_t settings) const { return static_cast<int>(settings >> first & mask()); }
    // The mask keeps a value that is too wide, or negative, from spilling into the neighbouring
    // fields. Its higher bits are lost: 33 in a field of five bits is stored as 1.
    uint64_t pack(int value) const { return (static_cast<uint64_t>(value) & mask()) << first; }
};

constexpr int FIRST_WORD_BITS = 16;
constexpr BitField ID_BITS = {0, 16};
constexpr BitField DIRECTION_BITS = {0, 2};
constexpr BitField SPEED_BITS = {2, 5};
constexpr BitField INITIAL_DELAY_BITS = {0, 5};
constexpr BitField ON_PERIOD_BITS = {5, 5};
constexpr BitField OFF_PERIOD_BITS = {10, 5};
constexpr BitField INITIALLY_ON_BITS = {15, 1};

// Each ID has four bits and so a range of 0 to 15. Index 3 takes bits 12 to 15, the last of the
// first word, and an index of 4 would begin the second word at bit 16.
constexpr BitField switchIDBits(int index) {
    return {4 * index, 4};
}

// The block's type must be set before the call, since it decides what the bits mean. For a type
// that is not listed they are dropped, and packSettings writes zeros in their place.
void unpackSettings(Block &block, uint64_t settings) {
    switch (block.type) {
    case BLOCK_TYPE_SWITCHABLE:
        for (int index = 0; index < SWITCH_ID_COUNT; index++) {
            block.switchIDs[index] = switchIDBits(index).unpack(settings);
        }
        break;
    case BLOCK_TYPE_MOVING:
        block.direction = static_cast<Direction>(DIRECTION_BITS.unpack(settings));
        block.speed = SPEED_BITS.unpack(settings) * BLOCK_SPEED_STEP;
        break;
    case BLOCK_TYPE_PHASING:
        block.initialDelay = INITIAL_DELAY_BITS.unpack(settings);
        block.onPeriod = ON_PERIOD_BITS.unpack(settings);
        block.offPeriod = OFF_PERIOD_BITS.unpack(settings);
        block.initiallyOn = INITIALLY_ON_BITS.unpack(settings) != 0;
        break;
    case BLOCK_TYPE_SWITCH:
        block.switchID = ID_BITS.unpack(settings);
        break;
    case BLOCK_TYPE_TELEPORT:
        block.teleportID = ID_BITS.unpack(settings);
        break;
    default:
        break;
    }
}

uint64_t packSettings(const Block &block) {
    switch (block.type) {
    case BLOCK_TYPE_SWITCHABLE: {
        uint64_t settings = 0;
        for (int index = 0; index < SWITCH_ID_COUNT; index++) {
            settings |= switchIDBits(index).pack(block.switchIDs[index]);
        }
        return settings;
    }
    case BLOCK_TYPE_MOVING:
        // The division undoes the multiplication in unpackSettings: the file holds a number of
        // steps, at most 31.
        return DIRECTION_BITS.pack(block.direction) | SPEED_BITS.pack(block.speed / BLOCK_SPEED_STEP);
    case BLOCK_TYPE_PHASING:
        return INITIAL_DELAY_BITS.pack(block.initialDelay) | ON_PERIOD_BITS.pack(block.onPeriod) |
               OFF_PERIOD_BITS.pack(block.offPeriod) | INITIALLY_ON_BITS.pack(block.initiallyOn);
    case BLOCK_TYPE_SWITCH:
        return ID_BITS.pack(block.switchID);
    case BLOCK_TYPE_TELEPORT:
        return ID_BITS.pack(block.teleportID);
    default:
        return 0;
    }
}

// Reading goes on past a fault, with zeros for what is missing; `valid` tells at the end.
struct Reader {
    memreadContext context;
    bool valid = true;

    void require(bool condition) { valid = valid && condition; }
    void skip(size_t size) { require(memread(&context, size, nullptr)); }

    template <typename Integer>
    Integer read() {
        uint8_t bytes[sizeof(Integer)] = {};
        require(memread(&context, sizeof(bytes), bytes));
        // The value is gathered in 32 bits, so an Integer may have four bytes at most. For int32_t
        // the final cast brings back the sign: FF FF 80 00 becomes -32768, which readFixedPoint
        // turns into -0.5.
        uint32_t value = 0;
        for (uint8_t byte : bytes) {
            value = value << 8 | byte;
        }
        return static_cast<Integer>(value);
    }
};

struct Writer {
    memwriteContext context = memwriteContextInit(nullptr, 0, 0, true);
    bool complete = true; // false once memory has run out

    // After the first failure memwrite is not called again, so no later field can end up in the
    // place of a lost one.
    void append(size_t size, const void *bytes) { complete = complete && memwrite(&context, size, bytes); }
    void skip(size_t size) { append(size, nullptr); }

    // Keeps as many of the value's low bits as an Integer has.
    template <typename Integer>
    void write(uint64_t value) {
        uint8_t bytes[sizeof(Integer)];
        // Filling the bytes from the last to the first puts the low bits at the end: 0x1234 as a
        // uint16_t becomes 12 34. The index is compared before it is decremented, because a size_t
        // cannot go below zero.
        for (size_t index = sizeof(bytes); index-- > 0; value >>= 8) {
            bytes[index] = static_cast<uint8_t>(value);
        }
        append(sizeof(bytes), bytes);
    }
};

// The coordinates are read as unsigned, so 65535 fails the upper bound and does not turn into -1.
// A tile outside the grid is still stored, but it makes the reader invalid and with that the whole
// set fail.
void readTile(Reader &reader, int &col, int &row) {
    col = reader.read<uint16_t>();
    row = reader.read<uint16_t>();
    reader.require(isInsideGrid(col, row));
}

void writeTile(Writer &writer, int col, int row) {
    writer.write<uint16_t>(col);
    writer.write<uint16_t>(row);
}

float readFixedPoint(Reader &reader) {
    return static_cast<float>(reader.read<int32_t>()) / FIXED_POINT_ONE;
}

void writeFixedPoint(Writer &writer, float value) {
    writer.write<int32_t>(saturatingCast<int32_t>(value * FIXED_POINT_ONE));
}

Block readCell(Reader &reader) {
    Block block = {static_cast<BlockType>(reader.read<uint8_t>())};
    reader.skip(CELL_UNUSED_SIZE);
    // The byte must be read first in this condition. With the type tested first, the read would be
    // skipped for other blocks, and everything after it would be taken from one byte too early.
    block.switchedOn = reader.read<uint8_t>() != 0 && block.type == BLOCK_TYPE_SWITCHABLE;
    uint64_t settings = reader.read<uint16_t>();
    // Two statements fix the order in which the words are read. The second word lands at bits 16
    // to 47, where BitField expects it.
    settings |= uint64_t{reader.read<uint32_t>()} << FIRST_WORD_BITS;
    unpackSettings(block, settings);
    return block;
}

void writeCell(Writer &writer, const Block &block) {
    writer.write<uint8_t>(block.type);
    writer.skip(CELL_UNUSED_SIZE);
    writer.write<uint8_t>(block.type == BLOCK_TYPE_SWITCHABLE && block.switchedOn);
    const uint64_t settings = packSettings(block);
    // Here write keeps just the low 16 bits, so no mask is needed; the shift below brings down the
    // other 32.
    writer.write<uint16_t>(settings);
    writer.write<uint32_t>(settings >> FIRST_WORD_BITS);
}

void readPowerups(Reader &reader, LevelModel *level) {
    const int count = reader.read<uint16_t>();
    // A count that is too high makes the reader invalid before the loop starts, which keeps the
    // array from being overrun.
    reader.require(count <= POWERUP_COUNT_MAX);
    while (reader.valid && level->powerupCount < count) {
        Powerup &powerup = level->powerups[level->powerupCount++];
        powerup.type = static_cast<PowerupType>(reader.read<uint8_t>());
        reader.skip(POWERUP_UNUSED_SIZE);
        readTile(reader, powerup.col, powerup.row);
    }
}

void writePowerups(Writer &writer, const LevelModel *level) {
    writer.write<uint16_t>(level->powerupCount);
    for (int index = 0; index < level->powerupCount; index++) {
        const Powerup &powerup = level->powerups[index];
        writer.write<uint8_t>(powerup.type);
        writer.skip(POWERUP_UNUSED_SIZE);
        writeTile(writer, powerup.col, powerup.row);
    }
}

void readLevel(Reader &reader, LevelModel *level) {
    readTile(reader, level->playerStartCol, level->playerStartRow);
    // Cells take 16 bytes each and follow the order of cellIndex, so writeLevel can simply walk
    // the array. Column 3 of row 2 is cell 2 * 32 + 3 = 67 and begins 4 + 67 * 16 = 1076 bytes
    // into its level.
    for (int row = 0; row < LEVEL_HEIGHT; row++) {
        for (int col = 0; col < LEVEL_WIDTH; col++) {
            LevelModel_placeBlock(level, col, row, readCell(reader));
        }
    }
    readPowerups(reader, level);
    level->waterLevel = readFixedPoint(reader);
    level->waterSpeed = readFixedPoint(reader);
    level->reserved = reader.read<uint16_t>();
    // The file does not hold this value. It must match the water level before the first tick,
    // because updateWater compares it with the row reached then.
    level->waterRow = waterRowAt(level->waterLevel);
}

void writeLevel(Writer &writer, const LevelModel *level) {
    writeTile(writer, level->playerStartCol, level->playerStartRow);
    for (const Block &block : level->blocks) {
        writeCell(writer, block);
    }
    writePowerups(writer, level);
    writeFixedPoint(writer, level->waterLevel);
    writeFixedPoint(writer, level->waterSpeed);
    writer.write<uint16_t>(level->reserved);
}

bool readLevels(Reader &reader, LevelSetModel *levelSet, unsigned int count) {
    while (reader.valid && levelSet->levelCount < count) {
        LevelModel *level = LevelModel_create();
        if (level == nullptr) {
            return false;
        }
        // The set takes the level over before it is filled, so that after a fault there is nothing
        // to release but the set. There is room for it, since the caller has checked the count
        // against LEVEL_COUNT_MAX.
        LevelSetModel_addLevelAtIndex(levelSet, level, levelSet->levelCount);
        readLevel(reader, level);
    }
    return reader.valid;
}

// Accepts both kinds of slash. The result points into the path and lives no longer than it.
const char *lastPartOf(const char *path) {
    const size_t separator = std::string_view(path).find_last_of("/\\");
    return separator == std::string_view::npos ? path : path + separator + 1;
}

} // namespace

LevelSetModel *LevelFileIO_createLevelSetFromData(const void *data, size_t length, const char *name) {
    Reader reader = {memreadContextInit(data, length)};
    const unsigned int levelCount = reader.read<uint16_t>();
    // Should the data end within the count, the reader is already invalid, and readLevels then
    // reports failure without reading a level.
    if (levelCount == 0 || levelCount > LEVEL_COUNT_MAX) {
        return nullptr;
    }
    LevelSetModel *levelSet = LevelSetModel_create(name);
    if (levelSet == nullptr || !readLevels(reader, levelSet, levelCount)) {
        disposeObject(levelSet);
        return nullptr;
    }
    return levelSet;
}

LevelSetModel *LevelFileIO_createLevelSetFromFile(const char *filePath, const char *name) {
    size_t length = 0;
    void *data = readFileSimple(filePath, &length);
    if (data == nullptr) {
        return nullptr;
    }
    // The set keeps its own copy of the title and of all values read, so the data can be freed
    // right after.
    LevelSetModel *levelSet =
        LevelFileIO_createLevelSetFromData(data, length, name != nullptr ? name : lastPartOf(filePath));
    free(data);
    return levelSet;
}

void *LevelFileIO_writeLevelSetToData(const LevelSetModel *levelSet, size_t *outLength) {
    Writer writer;
    writer.write<uint16_t>(levelSet->levelCount);
    for (unsigned int index = 0; index < levelSet->levelCount; index++) {
        writeLevel(writer, levelSet->levels[index]);
    }
    // This one check covers all the writes above. A partly filled buffer is freed here, while a
    // complete one passes to the caller.
    if (!writer.complete) {
        free(writer.context.data);
        *outLength = 0;
        return nullptr;
    }
    *outLength = writer.context.length;
    return writer.context.data;
}

bool LevelFileIO_writeLevelSetToFile(const LevelSetModel *levelSet, const char *filePath) {
    size_t length = 0;
    void *data = LevelFileIO_writeLevelSetToData(levelSet, &length);
    // Without data the file is not touched, and free accepts the null pointer.
    const bool written = data != nullptr && writeFileSimple(filePath, data, length);
    free(data);
    return written;
}
