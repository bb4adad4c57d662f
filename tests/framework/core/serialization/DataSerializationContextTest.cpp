/*
 * Builds value trees through the writer's function pointers and compares a short description of
 * the result. A tree counts as a result only once its root container is closed; until then the
 * writer gives null. Failed calls set status and must leave the tree and the open container as
 * they were.
 */
#include "framework/core/serialization/DataSerializationContext.h"

#include "tests/framework/core/data/TestValues.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

struct DataWriter : testing::Test {
    DataSerializationContext *out = DataSerializationContext_create();

    // Disposing the writer doesn't free the tree, so the fixture does it first, through the
    // writer's root.
    ~DataWriter() override {
        valueDispose(&out->root);
        disposeObject(out);
    }

    int takeStatus() const { return std::exchange(out->status, 0); }

    std::string result() const {
        const DataValue *root = DataSerializationContext_result(out);
        return root != nullptr ? describe(*root) : "nothing";
    }
};

TEST_F(DataWriter, StoresEnumerationsAndBitfieldsAsNumbers) {
    out->beginArray(out, "ignored");
    // The names serve to check the value and aren't stored; the array receives the plain number
    // -2.
    out->writeEnumeration(out, nullptr, -2, "a", 1, "b", -2, nullptr);
    out->writeBitfield8(out, nullptr, 1, "a", nullptr);
    out->writeBitfield16(out, nullptr, 2, "a", "b", nullptr);
    out->writeBitfield32(out, nullptr, 3, "a", "b", nullptr);
    out->writeBitfield64(out, "ignored", 0, nullptr);
    out->endArray(out);
    EXPECT_EQ(result(), "[i32:-2 u8:1 u16:2 u32:3 u64:0]");
    EXPECT_EQ(out->status, SERIALIZATION_ERROR_OK);
}

TEST_F(DataWriter, ARepeatedKeyReplacesInAStructureAndStandsTwiceInADictionary) {
    out->beginDictionary(out, nullptr);
    out->writeString(out, "k", "first");
    // In a dictionary this adds a second "k" after the text instead of replacing it.
    out->beginStructure(out, "k");
    out->writeString(out, "field", "old");
    // In a structure the new array takes the place of "old", though the two differ in type, and is
    // filled afterwards.
    out->beginArray(out, "field");
    out->writeBlob(out, nullptr, "new", 3);
    out->endArray(out);
    out->endStructure(out);
    out->writeUInt16(out, "last", 3);
    out->endDictionary(out);
    EXPECT_EQ(result(), "(k=first k={field=[<new>]} last=u16:3)");
}

TEST_F(DataWriter, AFailedCallChangesNothing) {
    out->writeString(out, "early", "text");
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NO_OPEN_CONTAINER);
    out->endStructure(out);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_TOO_MANY_ENDS);

    out->beginStructure(out, nullptr);
    out->writeString(out, nullptr, "text");
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NULL_KEY);
    // Without a key no array is opened, so the calls below still address the structure.
    out->beginArray(out, nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NULL_KEY);
    out->writeString(out, "text", nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_INCORRECT_API_USAGE);
    out->writeEnumeration(out, "choice", 2, "a", 1, nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED);
    // 0x80 is bit 7, and the two names reach only bits 0 and 1.
    out->writeBitfield8(out, "bits", 0x80, "a", "b", nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_UNNAMED_SET_BIT);
    // The structure is still open, so there is no result yet, and asking for one sets a code of
    // its own.
    EXPECT_EQ(result(), "nothing");
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_NOTHING_SERIALIZED);

    // The wrong end leaves the structure open, so "kept" can still be stored. The code stays until
    // it is taken, past two calls that succeed.
    out->endArray(out);
    out->writeBoolean(out, "kept", true);
    out->endStructure(out);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_MISMATCHED_END);
    out->beginArray(out, nullptr);
    EXPECT_EQ(takeStatus(), SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER);
    EXPECT_EQ(result(), "{kept=true}");
}

TEST_F(DataWriter, AFailureJumpsWithItsCode) {
    jmp_buf target;
    out->jmpBuf = &target;
    // The jump brings the error code back as setjmp's value, so the case labels can name it
    // directly.
    switch (setjmp(target)) {
    case 0:
        out->writeString(out, "early", "a copy that must not leak");
        // FAIL returns from the test, so control doesn't fall into the next case.
        FAIL() << "no jump";
    case SERIALIZATION_ERROR_NO_OPEN_CONTAINER:
        EXPECT_EQ(out->status, SERIALIZATION_ERROR_NO_OPEN_CONTAINER);
        break;
    default:
        FAIL() << "another code";
    }
}

} // namespace
