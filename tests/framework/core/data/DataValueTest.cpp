/*
 * Pins down how a value converts between types, what the getters give for a wrong type, and who
 * frees the memory behind a value. Conversions go through a small helper, and whole trees are
 * compared as text. The ownership tests dispose a source first and then look at what is left of it
 * or of its copy.
 */
#include "framework/core/data/DataValue.h"

#include "tests/framework/core/data/TestValues.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Takes the value as a parameter so that a temporary gets an address to hand to the getter.
template <typename Result>
Result get(Result (*getter)(const DataValue *), DataValue value) {
    return getter(&value);
}

TEST(DataValue, NumbersConvertAsByACast) {
    EXPECT_EQ(get(valueGetInt32, valueCreateDouble(3.9)), 3);
    EXPECT_EQ(get(valueGetInt16, valueCreateFloat(-3.9f)), -3);
    // Integers wrap as in a cast: 300 - 256 = 44, and -1 becomes the largest unsigned value.
    EXPECT_EQ(get(valueGetUInt8, valueCreateInt32(300)), 44);
    EXPECT_EQ(get(valueGetUInt64, valueCreateInt8(-1)), UINT64_MAX);
    EXPECT_EQ(get(valueGetInt64, valueCreateUInt32(UINT32_MAX)), 4294967295);
    EXPECT_EQ(get(valueGetDouble, valueCreateUInt64(1ULL << 63)), 0x1p63);
    EXPECT_EQ(get(valueGetFloat, valueCreateBoolean(true)), 1.0f);
    // The low byte of 256 is zero, so narrowing before the test for zero would give false. NaN
    // differs from zero and counts as true, while -0.0 equals zero.
    EXPECT_TRUE(get(valueGetBoolean, valueCreateUInt16(256)));
    EXPECT_TRUE(get(valueGetBoolean, valueCreateDouble(-0.25)));
    EXPECT_TRUE(get(valueGetBoolean, valueCreateFloat(NAN)));
    EXPECT_FALSE(get(valueGetBoolean, valueCreateDouble(-0.0)));
}

// A plain cast is undefined in C and C++ when the truncated value does not fit, so the getters
// clamp to the nearest limit and turn NaN into 0.
TEST(DataValue, FloatingValuesThatDoNotFitSaturate) {
    EXPECT_EQ(get(valueGetInt8, valueCreateFloat(300)), INT8_MAX);
    EXPECT_EQ(get(valueGetUInt16, valueCreateDouble(-5)), 0);
    EXPECT_EQ(get(valueGetUInt32, valueCreateDouble(INFINITY)), UINT32_MAX);
    EXPECT_EQ(get(valueGetInt64, valueCreateDouble(-1e300)), INT64_MIN);
    EXPECT_EQ(get(valueGetInt32, valueCreateDouble(NAN)), 0);
}

TEST(DataValue, GettersRefuseNullAndOtherTypes) {
    HeldValue text = ownedText("12");
    DataValue number = valueCreateInt64(12);
    EXPECT_EQ(valueGetInt32(nullptr), 0);
    EXPECT_EQ(valueGetInt32(&text), 0);
    EXPECT_FALSE(valueGetBoolean(&text));
    EXPECT_EQ(valueGetPointer(nullptr), nullptr);
    EXPECT_EQ(valueGetPointer(&number), nullptr);
    EXPECT_EQ(valueGetString(&number), nullptr);
    EXPECT_EQ(valueGetHashTable(&text), nullptr);

    // A refused call leaves the length alone, which the 99 shows. A string can be read as a blob
    // too, and its length leaves out the terminator.
    size_t length = 99;
    EXPECT_EQ(valueGetBlob(&number, &length), nullptr);
    EXPECT_EQ(length, 99u);
    EXPECT_EQ(valueGetBlob(&text, &length), valueGetPointer(&text));
    EXPECT_EQ(length, 2u);
}

TEST(DataValue, AStringIsCopiedUpToItsLengthOrItsEnd) {
    const char unterminated[] = {'a', 'b', 'c'};
    EXPECT_EQ(describe(HeldValue(valueCreateString("abcdef", 3, true, true))), "abc");
    // With no terminator in the array, reading past the given length would run off its end.
    EXPECT_EQ(describe(HeldValue(valueCreateString(unterminated, 3, true, true))), "abc");
    EXPECT_EQ(describe(HeldValue(valueCreateString("ab", 100, true, true))), "ab");
}

TEST(DataValue, OnlyOwnedValuesAreDisposed) {
    DataValue borrowed = valueCreateString("text", DATA_WHOLE_STRING, false, false);
    valueDispose(&borrowed);
    EXPECT_STREQ(valueGetString(&borrowed), "text");

    // Owned but not copied, so the value takes over the malloc block. The first dispose resets the
    // type and the owned flag, which makes the second one harmless.
    DataValue adopted = valueCreateBlob(malloc(4), 4, true, false);
    valueDispose(&adopted);
    valueDispose(&adopted);
    valueDispose(nullptr);
    EXPECT_EQ(adopted.type, DATA_TYPE_NONE);
    EXPECT_FALSE(adopted.owned);
}

TEST(DataValue, ACopyOutlivesWhatWasOwnedAndSharesWhatWasBorrowed) {
    HeldValue shared = arrayOf(valueCreateInt8(1));
    // The first item only borrows its array, while the structure and the blob are owned. After the
    // original is gone, the 2 appended to the shared array shows up in the copy, and the owned
    // parts are still readable.
    DataValue original =
        arrayOf(valueCreateArray(valueGetArray(&shared), false, false),
                structureOf("a", dictionaryOf("b", ownedText("c"))), valueCreateBlob("xyz", 2, true, true));
    HeldValue copy = valueCopy(&original);
    valueDispose(&original);
    arrayAppend(valueGetArray(&shared), valueCreateInt8(2));
    EXPECT_EQ(describe(copy), "[[i8:1 i8:2] {a=(b=c)} <xy>]");
}

} // namespace
