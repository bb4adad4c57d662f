/*
 * Computes 32-bit hashes over a key taken as blocks of three words. The entry points differ only
 * in how they fetch a word, from an array or from bytes in either order; one shared loop adds the
 * words to three state variables and scrambles them. The seeds go into the starting state, and two
 * of the variables come out as the results. The forms that return a single hash use 0 as the
 * second seed and drop the second result.
 */
#include "framework/core/utilities/Lookup3.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t WORD_SIZE = sizeof(uint32_t);
constexpr size_t BLOCK_SIZE = 3 * WORD_SIZE;

void mixRound(uint32_t &x, uint32_t &y, uint32_t z, int rotation) {
    // Needs y as it was before the next line changes it, so the two statements cannot be swapped.
    x = (x - y) ^ std::rotl(y, rotation);
    y += z;
}

void mix(uint32_t &a, uint32_t &b, uint32_t &c) {
    mixRound(a, c, b, 4);
    mixRound(b, a, c, 6);
    mixRound(c, b, a, 8);
    mixRound(a, c, b, 16);
    mixRound(b, a, c, 19);
    mixRound(c, b, a, 4);
}

void finishRound(uint32_t &x, uint32_t y, int rotation) {
    x = (x ^ y) - std::rotl(y, rotation);
}

void finish(uint32_t &a, uint32_t &b, uint32_t &c) {
    finishRound(c, b, 14);
    finishRound(a, c, 11);
    finishRound(b, a, 25);
    finishRound(c, b, 16);
    finishRound(a, c, 4);
    finishRound(b, a, 14);
    finishRound(c, b, 24);
}

// Hashes `size` bytes, three words at a time. `wordAt` gives the word at a byte offset, with zeros past the end.
template <typename WordReader>
void hashKey(size_t size, WordReader wordAt, uint32_t *pc, uint32_t *pb) {
    // The size in bytes is part of the state, so keys that differ only in trailing zero bytes
    // still start differently.
    uint32_t a = 0xDEADBEEF + static_cast<uint32_t>(size) + *pc;
    uint32_t b = a;
    uint32_t c = a + *pb;
    // An empty key skips the loop, and its results are the starting values of c and b.
    for (size_t offset = 0; offset < size; offset += BLOCK_SIZE) {
        a += wordAt(offset);
        b += wordAt(offset + WORD_SIZE);
        c += wordAt(offset + 2 * WORD_SIZE);
        // The last block, even a full one, gets the final scrambling instead of the ordinary one:
        // 12 bytes are only finished, while 13 are mixed once and then finished.
        if (size - offset > BLOCK_SIZE) {
            mix(a, b, c);
        } else {
            finish(a, b, c);
        }
    }
    *pc = c;
    *pb = b;
}

template <std::endian order>
void hashBytes(const void *key, size_t length, uint32_t *pc, uint32_t *pb) {
    auto wordAt = [bytes = static_cast<const uint8_t *>(key), length](size_t offset) {
        uint32_t word = 0;
        for (size_t index = offset; index < std::min(offset + WORD_SIZE, length); index++) {
            // The bytes 01 02 03 at the end of a key become 0x00030201 in little-endian order and
            // 0x01020300 in big-endian order.
            size_t place = order == std::endian::little ? index - offset : WORD_SIZE - 1 - (index - offset);
            word |= uint32_t{bytes[index]} << place * 8;
        }
        return word;
    };
    hashKey(length, wordAt, pc, pb);
}

} // namespace

void hashword2(const uint32_t *key, size_t length, uint32_t *pc, uint32_t *pb) {
    auto wordAt = [key, length](size_t offset) { return offset / WORD_SIZE < length ? key[offset / WORD_SIZE] : 0; };
    // The size is passed in bytes, so on a little-endian machine the result equals that of hashing
    // the same memory with hashlittle2.
    hashKey(length * WORD_SIZE, wordAt, pc, pb);
}

void hashlittle2(const void *key, size_t length, uint32_t *pc, uint32_t *pb) {
    hashBytes<std::endian::little>(key, length, pc, pb);
}

uint32_t hashword(const uint32_t *key, size_t length, uint32_t initval) {
    uint32_t second = 0;
    hashword2(key, length, &initval, &second);
    return initval;
}

uint32_t hashlittle(const void *key, size_t length, uint32_t initval) {
    uint32_t second = 0;
    hashlittle2(key, length, &initval, &second);
    return initval;
}

uint32_t hashbig(const void *key, size_t length, uint32_t initval) {
    uint32_t second = 0;
    hashBytes<std::endian::big>(key, length, &initval, &second);
    return initval;
}
