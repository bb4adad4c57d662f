/*
 * Turns values into an encoded tree of arrays and dictionaries and back, and compares both ends as
 * text. encode runs a value through a serialization context; decode runs an encoded value through
 * a deserialization context and gives the description of the outcome. The tests join the two for
 * round trips, and feed decode with hand-made trees to see that malformed ones are refused.
 */
#include "framework/core/serialization/DataValueEncoding.h"

#include "framework/core/serialization/DataDeserializationContext.h"
#include "framework/core/serialization/DataSerializationContext.h"
#include "tests/framework/core/data/TestValues.h"

#include <gtest/gtest.h>

namespace {

DataValue encode(const HeldValue &value) {
    DataSerializationContext writer;
    DataSerializationContext_init(&writer);
    DataValue_serialize(&value, &writer);
    EXPECT_EQ(writer.status, SERIALIZATION_ERROR_OK);
    // The root is taken out before the writer is disposed, as the writer may not be read
    // afterwards.
    DataValue encoded = writer.root;
    disposeObject(&writer);
    return encoded;
}

std::string decode(const HeldValue &encoded) {
    DataDeserializationContext reader;
    DataDeserializationContext_init(&reader, encoded);
    HeldValue decoded = DataValue_deserialize(&reader);
    disposeObject(&reader);
    return describe(decoded);
}

// Builds arrays one inside the other: depth 1 is an empty array and depth 3 gives [[[]]]. The
// depth must be at least 1, or the recursion has no end.
DataValue nestedArrays(int depth) {
    return depth == 1 ? valueCreateArray(arrayCreate(), true, false) : arrayOf(nestedArrays(depth - 1));
}

TEST(DataValueEncoding, SpellsOutTypesAndLeavesOutPointers) {
    DataValue pointer = valueCreatePointer(nullptr);
    HeldValue encoded = encode(dictionaryOf("a", arrayOf(pointer, valueCreateUInt8(7)), "gone", pointer, "b",
                                            structureOf("c", valueCreateBoolean(true))));
    // The root names its kind. A dictionary or structure entry takes three places (key, type
    // number, value) and an array element two, so the 7 becomes "i32:2 u8:7". A pointer drops out
    // together with its key and type number.
    EXPECT_EQ(describe(encoded), "[dictionary [a i32:15 [i32:2 u8:7] b i32:14 [c i32:0 true]]]");
    // A root that is no container encodes as an empty array, and the status checked in encode is
    // still OK.
    EXPECT_EQ(describe(HeldValue(encode(valueCreateInt32(1)))), "[]");
}

TEST(DataValueEncoding, EveryTypeComesBackEqual) {
    DataValue numbers = arrayOf(valueCreateBoolean(true), valueCreateInt8(INT8_MIN), valueCreateUInt8(UINT8_MAX),
                                valueCreateInt16(INT16_MIN), valueCreateUInt16(UINT16_MAX), valueCreateInt32(INT32_MIN),
                                valueCreateUInt32(UINT32_MAX), valueCreateInt64(INT64_MIN),
                                valueCreateUInt64(UINT64_MAX), valueCreateFloat(1.5f), valueCreateDouble(-1e100));
    // The key "k" occurs twice, so both entries must survive in their order. The blobs cover a
    // zero byte in the middle and a length of zero.
    HeldValue tree = structureOf("numbers", numbers, "repeats",
                                 dictionaryOf("k", ownedText(""), "k", valueCreateBlob("a\0b", 3, true, true)),
                                 "nested", structureOf("empty", valueCreateBlob(nullptr, 0, true, true)));
    EXPECT_EQ(decode(encode(tree)), describe(tree));
}

TEST(DataValueEncoding, AMalformedDocumentGivesFalse) {
    auto type = valueCreateInt32;
    auto document = [](const char *kind, auto... body) { return arrayOf(ownedText(kind), arrayOf(body...)); };
    // A sound document comes first, to show that the helper builds a readable form and that the
    // failures below come from the fault named in each case.
    EXPECT_EQ(decode(document("array", type(DATA_TYPE_STRING), ownedText("sound"))), "[sound]");

    // Each case breaks one rule of the layout. nestedArrays(1) is an empty array and so lacks even
    // the kind; in "entry cut short" the key "c" has neither type number nor value.
    const std::pair<const char *, DataValue> cases[] = {
        {"no root array", structureOf("data", ownedText("array"))},
        {"no kind", nestedArrays(1)},
        {"no body", arrayOf(ownedText("array"))},
        {"unknown kind", document("Array", type(DATA_TYPE_STRING), ownedText("text"))},
        {"unknown type", document("array", type(DATA_TYPE_POINTER), valueCreatePointer(nullptr))},
        {"key of another type", document("dictionary", type(0), type(DATA_TYPE_STRING), ownedText("text"))},
        {"string of another type", document("array", type(DATA_TYPE_STRING), valueCreateInt8(1))},
        {"blob of another type", document("array", type(DATA_TYPE_BLOB), valueCreateInt8(1))},
        {"entry cut short",
         document("structure", ownedText("a"), type(DATA_TYPE_STRING), ownedText("b"), ownedText("c"))},
        {"nested entry cut short", document("array", type(DATA_TYPE_ARRAY), arrayOf(type(DATA_TYPE_INT8)))},
    };
    for (const auto &[fault, encoded] : cases) {
        EXPECT_EQ(decode(encoded), "false") << fault;
    }
}

TEST(DataValueEncoding, NestingIsLimited) {
    EXPECT_EQ(decode(encode(nestedArrays(256))), std::string(256, '[') + std::string(256, ']'));
    // encode expects an OK status here too, so it is the reading that refuses the 257th level.
    EXPECT_EQ(decode(encode(nestedArrays(257))), "false");
}

} // namespace
