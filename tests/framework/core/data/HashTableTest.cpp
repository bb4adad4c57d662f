/*
 * Checks the order in which a hash table lists its keys, how it grows, and how it reacts to
 * damaged records. Most tests fill the table with numbers as keys, take the listed order, change
 * something and compare with the order they predict. They read the buckets and counts directly, so
 * they depend on the table's layout as well as on its functions.
 */
#include "framework/core/data/HashTable.h"

#include "framework/core/utilities/Lookup3.h"
#include "tests/framework/core/data/TestValues.h"
#include "tests/support/Output.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

struct HashTableTest : testing::Test {
    HashTable *table = hashCreate();

    ~HashTableTest() override { hashDispose(table); }

    // Copies the keys into strings before freeing the list. The list alone is freed, since the key
    // texts still belong to the table.
    Keys listedKeys() const {
        size_t count = 0;
        const char **list = hashGetKeys(table, &count);
        Keys keys(list, list + count);
        free(list);
        return keys;
    }

    // Goes on from the current count, so it expects the table to hold exactly the numbers below
    // that count, and a second call adds just the missing ones.
    void addNumbersUpTo(size_t count) const {
        for (size_t number = hashGetCount(table); number < count; number++) {
            hashSet(table, std::to_string(number).c_str(), valueCreateUInt64(number));
        }
    }
};

// The listed order differs from the order of insertion and follows from the hashes and the bucket
// count, so changing either would reorder the saved files.
TEST_F(HashTableTest, ListsTheGamesPreferencesInTheOrderOfSavedFiles) {
    for (const char *key : {"play_sound", "play_music", "integer_scale", "linear_filter", "fullscreen", "vsync_window",
                            "vsync_fullscreen", "imported_levels", "input_map"}) {
        hashSet(table, key, valueCreateBoolean(true));
    }
    EXPECT_EQ(listedKeys(), (Keys{"integer_scale", "fullscreen", "vsync_fullscreen", "play_music", "play_sound",
                                  "imported_levels", "input_map", "vsync_window", "linear_filter"}));
}

TEST_F(HashTableTest, GrowsAtSixKeysPerBucketAndMovesThemInListedOrder) {
    // 66 keys fill 11 buckets at six each. Setting a key that is already there must not trigger
    // the growth.
    addNumbersUpTo(66);
    hashSet(table, "0", valueCreateUInt64(0));
    EXPECT_EQ(table->bucketCount, 11u);

    Keys expected = listedKeys();
    expected.emplace_back("66");
    // Predicts the table after it grows to 19 buckets: keys are grouped by their new bucket, and
    // the stable sort keeps the old listed order within each one. The new key 66 goes in last, so
    // it ends its bucket.
    std::ranges::stable_sort(expected, {},
                             [](const std::string &key) { return hashlittle(key.data(), key.size(), 0) % 19; });
    addNumbersUpTo(67);
    EXPECT_EQ(listedKeys(), expected);

    addNumbersUpTo(2000);
    EXPECT_EQ(table->bucketCount, 521u);
    for (size_t number = 0; number < 2000; number++) {
        ASSERT_EQ(valueGetUInt64(hashGet(table, std::to_string(number).c_str())), number);
    }
}

TEST_F(HashTableTest, AReplacedKeyKeepsItsPlaceAndADeletedOneLosesIt) {
    addNumbersUpTo(60);
    Keys expected = listedKeys();
    size_t neighborCount = table->buckets[0].count;
    ASSERT_GT(neighborCount, 1u);
    // Buckets are listed in turn, so the first listed key is also the first entry of bucket 0.
    std::string key = expected[0];

    hashSet(table, key.c_str(), ownedText("old"));
    hashSet(table, table->buckets[0].entries[0].key, ownedText("new")); // with the table's own pointer
    EXPECT_STREQ(valueGetString(hashGet(table, key.c_str())), "new");
    EXPECT_EQ(listedKeys(), expected);

    EXPECT_TRUE(hashDelete(table, key.c_str()));
    EXPECT_FALSE(hashDelete(table, key.c_str()));
    EXPECT_FALSE(hashHas(table, key.c_str()));
    EXPECT_EQ(hashGetCount(table), 59u);

    hashSet(table, key.c_str(), ownedText("again"));
    // The key set again goes to the end of its bucket, so only that bucket's part of the list
    // turns by one: x y z becomes y z x.
    std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + static_cast<ptrdiff_t>(neighborCount));
    EXPECT_EQ(listedKeys(), expected);
}

TEST_F(HashTableTest, RefusesToListKeysWhenItsRecordsDisagree) {
    auto complaint = [&] { return errorsOf([&] { EXPECT_EQ(hashGetKeys(table, nullptr), nullptr); }); };
    addNumbersUpTo(60);
    // The table really holds 60 keys, so 59 and 61 are each wrong by one.
    table->keyCount = 59;
    EXPECT_EQ(complaint(), "Internal error: Hash table's key count is less than its actual number of keys!\n");
    table->keyCount = 61;
    EXPECT_EQ(complaint(), "Internal error: Hash table's key count is greater than its actual number of keys!\n");
    // Entry 1 of the first bucket is the second key listed, hence Key 1. The count is still 61,
    // yet the missing key is what gets reported.
    free(std::exchange(table->buckets[0].entries[1].key, nullptr));
    EXPECT_EQ(complaint(), "Internal error: Key 1 is NULL!\n");
}

} // namespace
