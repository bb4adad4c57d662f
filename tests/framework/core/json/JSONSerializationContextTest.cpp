/*
 * Drives the JSON writer through its function pointers and compares the compact text of the
 * finished document. Calls build one tree: a root container is opened, filled and closed, and only
 * then can it be written out. A failed call leaves a code in the writer's status, which the tests
 * take and clear before going on; failures of the output functions are also described in a
 * separate struct.
 */
#include "framework/core/json/JSONSerializationContext.h"

#include "tests/framework/core/json/JSONTesting.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

class JSONWriter : public testing::Test {
protected:
    void TearDown() override { disposeObject(writer); }

    // A code left in status would make a later write to a file fail, so reading it also resets it
    // to 0.
    int takeStatus() { return std::exchange(writer->status, 0); }

    std::string text() {
        size_t length = 0;
        char *written = JSONSerializationContext_writeToString(writer, JSON_TEXT_LAYOUT_COMPACT, &length, &failure);
        return takeText(written, length);
    }

    JSONSerializationContext *writer = JSONSerializationContext_create();
    JSONEmitFailure failure = {};
};

} // namespace

TEST_F(JSONWriter, WritesEveryKindOfValue) {
    // A root has no place for a key, so this one is dropped, as is the key given to an array
    // element below.
    writer->beginStructure(writer, "unstored");
    writer->writeBoolean(writer, "on", true);
    writer->beginArray(writer, "numbers");
    writer->writeInt8(writer, "ignored", INT8_MIN);
    writer->writeUInt8(writer, nullptr, UINT8_MAX);
    writer->writeInt16(writer, nullptr, INT16_MIN);
    writer->writeUInt16(writer, nullptr, UINT16_MAX);
    writer->writeInt32(writer, nullptr, INT32_MIN);
    writer->writeUInt32(writer, nullptr, UINT32_MAX);
    // The float is widened to double before it is written, which brings out the digits after 0.1.
    writer->writeFloat(writer, nullptr, 0.1f);
    writer->writeDouble(writer, nullptr, 0.5);
    writer->endArray(writer);
    // A dictionary takes the same key again and keeps each entry, where a structure would refuse
    // it.
    writer->beginDictionary(writer, "pairs");
    writer->writeString(writer, "k", "x");
    // Blobs are written as Base64 text; a null blob of length 0 becomes an empty string.
    writer->writeBlob(writer, "k", "abcd", 4);
    writer->writeBlob(writer, "k", nullptr, 0);
    writer->endDictionary(writer);
    // Names and values alternate up to the null pointer, so 2 selects "y".
    writer->writeEnumeration(writer, "choice", 2, "x", 1, "y", 2, nullptr);
    // 0x85 has bits 0, 2 and 7 set, which select the first, third and eighth names. The ninth name
    // lies beyond the eight bits, so its repeated "a" is no failure.
    writer->writeBitfield8(writer, "bits", 0x85, "a", "b", "c", "d", "e", "f", "g", "h", "a", nullptr);
    writer->writeBitfield64(writer, "none", 0, nullptr);
    writer->endStructure(writer);
    EXPECT_EQ(text(), R"({"on":true,"numbers":[-128,255,-32768,65535,-2147483648,4294967295,0.10000000149011612,0.5],)"
                      R"("pairs":{"k":"x","k":"YWJjZA==","k":""},"choice":"y","bits":["a","c","h"],"none":[]})");
}

TEST_F(JSONWriter, IntegersThatADoubleCannotHoldBecomeStrings) {
    writer->beginArray(writer, nullptr);
    // What counts is whether a double holds the value exactly, not its size. -(2^53) - 1 and
    // INT64_MAX would be rounded and become strings, while INT64_MIN is -(2^63), a power of two,
    // and stays a number.
    for (int64_t value : {int64_t{0}, 1 - (int64_t{1} << 53), -(int64_t{1} << 53) - 1, INT64_MAX, INT64_MIN}) {
        writer->writeInt64(writer, nullptr, value);
    }
    writer->writeUInt64(writer, nullptr, uint64_t{1} << 63);
    writer->writeUInt64(writer, nullptr, UINT64_MAX);
    writer->endArray(writer);
    EXPECT_EQ(text(), R"([0,-9007199254740991,"-9007199254740993","9223372036854775807",-9.2233720368547758e+18,)"
                      R"(9.2233720368547758e+18,"18446744073709551615"])");
}

TEST_F(JSONWriter, MisuseOfContainersAndKeysChangesNothing) {
    writer->writeBoolean(writer, "a", true);
    EXPECT_EQ(takeStatus(), 15);
    writer->beginStructure(writer, nullptr);
    writer->writeInt8(writer, "a", 1);
    writer->writeString(writer, "a", "again");
    EXPECT_EQ(takeStatus(), 101);
    writer->beginArray(writer, "a");
    EXPECT_EQ(takeStatus(), 101);
    // A null key is an error here because the refused beginArray left the structure open; in an
    // array it would pass.
    writer->writeBlob(writer, nullptr, "abc", 3);
    EXPECT_EQ(takeStatus(), 11);
    writer->writeString(writer, "b", nullptr);
    EXPECT_EQ(takeStatus(), 1);
    // A mismatched end closes nothing, so the structure still accepts its proper end.
    writer->endDictionary(writer);
    EXPECT_EQ(takeStatus(), 3);
    writer->endStructure(writer);
    writer->endStructure(writer);
    EXPECT_EQ(takeStatus(), 4);
    writer->beginStructure(writer, nullptr);
    EXPECT_EQ(takeStatus(), 5);
    EXPECT_EQ(text(), R"({"a":1})");
}

TEST_F(JSONWriter, EnumerationsAreCheckedBeforeTheirKeyAndBitfieldsAfter) {
    writer->beginDictionary(writer, nullptr);
    // Both the value and the key are wrong, so the code shows which check ran first: 8 for the
    // value here, 11 for the key in the bitfield below.
    writer->writeEnumeration(writer, nullptr, 3, "x", 1, "y", 2, nullptr);
    EXPECT_EQ(takeStatus(), 8);
    writer->writeBitfield8(writer, nullptr, 2, "a", nullptr);
    EXPECT_EQ(takeStatus(), 11);
    // 9 sets bits 0 and 3, but there are three names. The "a" for bit 0 is already stored when bit
    // 3 fails, and it stays.
    writer->writeBitfield16(writer, "unnamed", 9, "a", "b", "c", nullptr);
    EXPECT_EQ(takeStatus(), 6);
    // The second "a" ends the writing, so "c" is never reached although its bit is set.
    writer->writeBitfield32(writer, "repeated", 7, "a", "a", "c", nullptr);
    EXPECT_EQ(takeStatus(), 7);
    writer->endDictionary(writer);
    EXPECT_EQ(text(), R"({"unnamed":["a"],"repeated":["a"]})");
}

TEST_F(JSONWriter, WritesOutOnlyACompleteDocumentWithoutFailures) {
    const TemporaryFolder folder;
    const std::string path = folder.path("a.json");
    const auto writeFile = [&] {
        return JSONSerializationContext_writeToFile(writer, JSON_TEXT_LAYOUT_MULTILINE, path.c_str(), &failure);
    };
    EXPECT_FALSE(writeFile());
    EXPECT_EQ(failure.code, 16);
    EXPECT_STREQ(failure.description, "writeToFile called without any data having been serialized");
    EXPECT_EQ(takeStatus(), 16);

    writer->beginArray(writer, nullptr);
    EXPECT_EQ(text(), "(null)");
    // An open container is reported in the failure struct alone; the writer's status stays 0.
    EXPECT_EQ(failure.code, 104);
    EXPECT_EQ(JSONSerializationContext_writeToJSONNode(writer), nullptr);
    EXPECT_EQ(takeStatus(), 0);

    writer->endStructure(writer);
    writer->endArray(writer);
    // The array is closed by now, but the code from the mismatched endStructure still blocks the
    // output until takeStatus clears it.
    EXPECT_FALSE(writeFile());
    EXPECT_TRUE(folder.names().empty());
    EXPECT_EQ(takeStatus(), 3);
    EXPECT_TRUE(writeFile());
    EXPECT_EQ(contentsOf(path), "[\n]");
}

TEST_F(JSONWriter, HandsOverItsTreeAndThenCopies) {
    writer->beginArray(writer, nullptr);
    writer->writeString(writer, nullptr, "x");
    writer->endArray(writer);
    // The first call hands over the writer's own tree and the second a copy. Both are freed when
    // the test body ends, before TearDown, so disposing the writer must not free the root again
    // although it still points there.
    const JSONTree first(JSONSerializationContext_writeToJSONNode(writer));
    const JSONTree second(JSONSerializationContext_writeToJSONNode(writer));
    EXPECT_EQ(first.get(), writer->root);
    EXPECT_NE(second, first);
    EXPECT_EQ(emit(second.get()), R"(["x"])");
}

TEST_F(JSONWriter, AFailureJumpsWhenAskedTo) {
    jmp_buf target;
    writer->jmpBuf = &target;
    // setjmp gives 0 at first; the null key then jumps back here with another value, which skips
    // the block.
    if (setjmp(target) == 0) {
        writer->beginStructure(writer, nullptr);
        writer->writeUInt64(writer, nullptr, UINT64_MAX);
        FAIL() << "the write returned";
    }
    EXPECT_EQ(writer->status, 11);
}
