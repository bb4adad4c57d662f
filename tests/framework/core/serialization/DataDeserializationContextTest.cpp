/*
 * Reads hand-built value trees through the reader's function pointers. Containers are opened and
 * closed in step with the tree: array elements come in order, structure fields by key. Failures
 * are left in status, and the tests check both the code and where reading stands afterwards.
 */
#include "framework/core/serialization/DataDeserializationContext.h"

#include "tests/framework/core/data/TestValues.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

struct DataReader : testing::Test {
    DataDeserializationContext *in = nullptr;

    // Disposing the reader leaves the tree alone, so the fixture frees the root first, while the
    // reader can still reach it. Each test must call open, or this would dereference null.
    ~DataReader() override {
        valueDispose(&in->root);
        disposeObject(in);
    }

    void open(DataValue tree) { in = DataDeserializationContext_create(tree); }
    // Status outlasts successful calls, so it is reset here to tell one failure from the next.
    int takeStatus() const { return std::exchange(in->status, 0); }
};

TEST_F(DataReader, EachValueOfARepeatedKeyIsReadThroughItsOwnKeyPointer) {
    open(dictionaryOf("jump", arrayOf(valueCreateInt8(1)), "jump", arrayOf(valueCreateInt8(2))));
    auto readButton = [&](const char *key) {
        in->beginArray(in, key);
        int8_t button = in->readInt8(in, nullptr);
        in->endArray(in);
        return button;
    };
    EXPECT_EQ(in->beginDictionary(in, nullptr), 2u);
    EXPECT_EQ(readButton(in->readNextDictionaryKey(in)), 1);
    const char *secondKey = in->readNextDictionaryKey(in);
    // A key with another address is matched by its text and finds the first entry, even though the
    // second key was read last. The pointer that came from the reader selects the second entry
    // below.
    EXPECT_EQ(readButton("jump"), 1);
    EXPECT_EQ(readButton(secondKey), 2);
    EXPECT_TRUE(in->hasDictionaryKey(in, "jump"));
    EXPECT_FALSE(in->hasDictionaryKey(in, "duck"));
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_OK);

    EXPECT_EQ(in->readNextDictionaryKey(in), nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_CONTAINER_EXHAUSTED);
    EXPECT_FALSE(in->hasDictionaryKey(in, nullptr));
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NULL_KEY);
}

TEST_F(DataReader, TypesMustMatchExactlyAndNamesMustCoverTheValue) {
    open(structureOf("8", valueCreateUInt8(1), "16", valueCreateUInt16(2), "32", valueCreateUInt32(3), "64",
                     valueCreateUInt64(1), "choice", valueCreateInt32(5), "text", ownedText("abc")));
    in->beginStructure(in, nullptr);
    EXPECT_EQ(in->readBitfield8(in, "8", "a", nullptr), 1);
    EXPECT_EQ(in->readBitfield16(in, "16", "a", "b", nullptr), 2);
    EXPECT_EQ(in->readBitfield32(in, "32", "a", "b", nullptr), 3u);
    EXPECT_EQ(in->readBitfield64(in, "64", "a", nullptr), 1u);
    EXPECT_EQ(in->readEnumeration(in, "choice", "a", 5, nullptr), 5);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_OK);

    // The stored 16-bit value would fit, but a read never widens: another type is a failure and
    // gives 0.
    EXPECT_EQ(in->readUInt32(in, "16"), 0u);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_WRONG_DATA_TYPE);
    size_t length = 0;
    EXPECT_EQ(in->readBlob(in, "text", &length), nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_WRONG_DATA_TYPE);
    // 3 sets bits 0 and 1 and only bit 0 has a name, so the result is 0 and not the named part.
    EXPECT_EQ(in->readBitfield32(in, "32", "a", nullptr), 0u);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_UNNAMED_SET_BIT);
    EXPECT_EQ(in->readEnumeration(in, "choice", "a", 4, nullptr), 0);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED);
}

TEST_F(DataReader, MisuseIsReportedAndReadingGoesOn) {
    open(arrayOf(structureOf("a", ownedText("field")), ownedText("element")));
    in->readBoolean(in, "a");
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NO_OPEN_CONTAINER);
    // The wrong kind of begin doesn't use up the root, so beginArray can still open it.
    EXPECT_EQ(in->beginDictionary(in, nullptr), 0u);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_WRONG_DATA_TYPE);

    EXPECT_EQ(in->beginArray(in, nullptr), 2u);
    in->readNextDictionaryKey(in);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_INCORRECT_API_USAGE);
    in->beginStructure(in, nullptr);
    in->hasDictionaryKey(in, "a");
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_INCORRECT_API_USAGE);
    in->beginStructure(in, "absent");
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_KEY_NOT_PRESENT);
    in->readString(in, nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NULL_KEY);
    // This mismatch leaves the structure open, so the field can still be read. Its code is taken
    // only after two successful calls, which shows that they don't clear it.
    in->endArray(in);
    EXPECT_STREQ(in->readString(in, "a"), "field");
    in->endStructure(in);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_MISMATCHED_END);

    EXPECT_STREQ(in->readString(in, nullptr), "element");
    // Both elements are used up by now. The failed read doesn't prevent endArray from closing the
    // array.
    in->readString(in, nullptr);
    in->endArray(in);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_CONTAINER_EXHAUSTED);
    in->endArray(in);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_TOO_MANY_ENDS);
    in->beginArray(in, nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER);
}

} // namespace
