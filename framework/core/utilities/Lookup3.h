#pragma once

// The lookup3 family of hash functions. Hash tables list their keys in an order that follows these values, and that
// order reaches stored files, so they must stay exactly the published ones.

#include <cstddef>
#include <cstdint>

// `length` counts words.
uint32_t hashword(const uint32_t *key, size_t length, uint32_t initval);
// `length` counts bytes, which are read as little-endian or big-endian words and need no alignment.
uint32_t hashlittle(const void *key, size_t length, uint32_t initval);
uint32_t hashbig(const void *key, size_t length, uint32_t initval);

// Two hashes for the price of one: `*pc` and `*pb` bring the seeds and take the results.
void hashword2(const uint32_t *key, size_t length, uint32_t *pc, uint32_t *pb);
void hashlittle2(const void *key, size_t length, uint32_t *pc, uint32_t *pb);
