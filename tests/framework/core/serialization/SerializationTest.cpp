/*
 * Exercises the error texts, the checks on bit and enumeration names, and the lookups in
 * enumeration lists. The functions under test take a va_list, so withList adds the closing null
 * pointer to the items and call turns them into such a list.
 */
#include "framework/core/serialization/Serialization.h"

#include <gtest/gtest.h>

namespace {

template <typename Result, typename Value>
Result call(Result (*function)(Value, va_list), std::type_identity_t<Value> value, int unused, ...) {
    // The unused int is there for va_start, whose last named parameter must not be of a type that
    // promotion changes, such as uint8_t. Value is deduced from the function alone, so a plain 2
    // converts to what it takes.
    va_list list;
    va_start(list, unused);
    Result result = function(value, list);
    va_end(list);
    return result;
}

template <typename Function, typename Value, typename... Items>
auto withList(Function function, Value value, Items... items) {
    return call(function, value, 0, items..., nullptr);
}

TEST(Serialization, CodesOutsideTheTableAreUnknown) {
    // The known codes run from 0 to 16; -1 and 17 are the nearest on either side.
    EXPECT_STREQ(Serialization_errorString(-1), "Unknown error");
    EXPECT_STREQ(Serialization_errorString(0), "No error");
    EXPECT_STREQ(Serialization_errorString(16), "An attempt was made to save data without having serialized anything");
    EXPECT_STREQ(Serialization_errorString(17), "Unknown error");
}

TEST(Serialization, EverySetBitNeedsANameOfItsOwn) {
    // 8 is bit 3, so it takes a fourth name, even though the three bits below it are clear.
    EXPECT_EQ(withList(Serialization_checkBitfield8Errors, uint8_t{8}, "a", "b", "c", "d"), SERIALIZATION_ERROR_OK);
    EXPECT_EQ(withList(Serialization_checkBitfield8Errors, uint8_t{8}, "a", "b", "c"),
              SERIALIZATION_ERROR_UNNAMED_SET_BIT);
    // Bit 3 has no name here either, but the repeated name is what gets reported, although bits 0
    // and 2 are clear.
    EXPECT_EQ(withList(Serialization_checkBitfield16Errors, uint16_t{8}, "a", "b", "a"),
              SERIALIZATION_ERROR_DUPLICATE_BIT_NAME);
    EXPECT_EQ(withList(Serialization_checkBitfield32Errors, 0u), SERIALIZATION_ERROR_OK);
    EXPECT_EQ(withList(Serialization_checkBitfield64Errors, 1ULL << 63, "a"), SERIALIZATION_ERROR_UNNAMED_SET_BIT);
}

TEST(Serialization, NamesBeyondABitfieldsWidthAreNotRead) {
    // The ninth name repeats "a" and would count as a duplicate if it were read.
    EXPECT_EQ(withList(Serialization_checkBitfield8Errors, uint8_t{0xFF}, "a", "b", "c", "d", "e", "f", "g", "h", "a"),
              SERIALIZATION_ERROR_OK);

    std::string texts[64];
    BitNames names = {64, 64};
    for (size_t bit = 0; bit < 64; bit++) {
        texts[bit] = std::to_string(bit);
        // names only points into texts, which must therefore outlive it and stay unchanged.
        names.names[bit] = texts[bit].c_str();
    }
    EXPECT_EQ(Serialization_checkBitfieldErrors(UINT64_MAX, names), SERIALIZATION_ERROR_OK);
}

TEST(Serialization, AnEnumerationNeedsDistinctPairsAndAMatch) {
    auto check = [](auto... pairs) { return withList(Serialization_checkEnumerationErrors, 2, pairs...); };
    EXPECT_EQ(check("a", 2, "b", 1), SERIALIZATION_ERROR_OK);
    EXPECT_EQ(check(), SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED);
    EXPECT_EQ(check("a", 1, "b", 3), SERIALIZATION_ERROR_ENUMERATION_VALUE_NOT_NAMED);
    // The 2 is matched by the first pair, yet the later duplicate still fails the list.
    EXPECT_EQ(check("a", 2, "b", 1, "b", 3), SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_NAME);
    EXPECT_EQ(check("a", 1, "a", 1), SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_VALUE);
    // The last pair repeats the name of the first and the value of the second, and the name is
    // reported. In the identical pairs above it is the value.
    EXPECT_EQ(check("a", 1, "b", 2, "a", 2), SERIALIZATION_ERROR_DUPLICATE_ENUMERATION_NAME);

    EXPECT_STREQ(withList(Serialization_findEnumerationValue, 7, "a", 1, "b", 7).name, "b");
    EXPECT_EQ(withList(Serialization_findEnumerationName, "b", "a", 1, "b", 7).value, 7);
    // "a" is in the list, but two names share the value 1, so the lookup gives 0.
    EXPECT_EQ(withList(Serialization_findEnumerationName, "a", "a", 1, "b", 1).value, 0);
}

} // namespace
