/*
 * Compares the hash functions with known results and with one another, over bytes and over 32-bit
 * words, in both byte orders.
 */
#include "framework/core/utilities/Lookup3.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(Lookup3, GivesThePublishedSelfTestValues) {
    constexpr char SPEECH[] = "Four score and seven years ago";
    const struct {
        const char *key;
        uint32_t seedC, seedB, c, b;
    } cases[] = {
        {"", 0, 0, 0xdeadbeef, 0xdeadbeef},
        {"", 0, 0xdeadbeef, 0xbd5b7dde, 0xdeadbeef},
        {"", 0xdeadbeef, 0xdeadbeef, 0x9c093ccd, 0xbd5b7dde},
        {SPEECH, 0, 0, 0x17770551, 0xce7226e6},
        {SPEECH, 0, 1, 0xe3607cae, 0xbd371de4},
        {SPEECH, 1, 0, 0xcd628161, 0x6cbea4b3},
    };
    for (auto [key, c, b, expectedC, expectedB] : cases) {
        // c and b carry the seeds in and the hashes out. They are copies of the table's entry, so
        // they may be overwritten.
        hashlittle2(key, strlen(key), &c, &b);
        EXPECT_EQ(c, expectedC);
        EXPECT_EQ(b, expectedB);
    }
    // 30 is the length of the text. hashlittle gives the same number as c above when seedB is 0.
    EXPECT_EQ(hashlittle(SPEECH, 30, 0), 0x17770551u);
    EXPECT_EQ(hashlittle(SPEECH, 30, 1), 0xcd628161u);
    EXPECT_EQ(hashbig(SPEECH, 30, 0), 0x65e759cbu);
}

TEST(Lookup3, WordsHashLikeTheirBytesInEitherOrder) {
    constexpr char LITTLE[] = "abcdefghijklmnopqrstuvwxyz01";
    // The same letters with each group of four reversed, so that hashbig reads from it the words
    // that hashlittle reads from LITTLE.
    constexpr char BIG[] = "dcbahgfelkjiponmtsrqxwvu10zy";
    uint32_t words[7];
    // The copy takes the machine's byte order, so the words match those of hashlittle on a
    // little-endian machine.
    memcpy(words, LITTLE, sizeof(words));
    // The hash takes three words at a time, so 0 to 7 words cover each remainder, with up to two
    // full blocks.
    for (size_t length = 0; length <= 7; length++) {
        EXPECT_EQ(hashword(words, length, 13), hashlittle(LITTLE, length * 4, 13));
        EXPECT_EQ(hashword(words, length, 13), hashbig(BIG, length * 4, 13));

        uint32_t fromWords[] = {1, 2};
        uint32_t fromBytes[] = {1, 2};
        hashword2(words, length, &fromWords[0], &fromWords[1]);
        hashlittle2(LITTLE, length * 4, &fromBytes[0], &fromBytes[1]);
        EXPECT_EQ(memcmp(fromWords, fromBytes, sizeof(fromWords)), 0);
    }
}
