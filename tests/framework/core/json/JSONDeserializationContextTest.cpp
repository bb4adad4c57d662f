/*
 * Reads JSON through the deserialization context and checks both the values and the status codes,
 * misuse included. The fixture owns one reader at a time: loading a text replaces it, and most
 * checks take the status, which resets it to 0 before the next step. Structures are read by key,
 * arrays in order with a null key, and dictionaries by key or by asking for the next one. The last
 * tests cover the error messages and a round trip through the writer.
 */
#include "framework/core/json/JSONDeserializationContext.h"

#include "framework/core/json/JSONSerializationContext.h"
#include "framework/core/serialization/DataValueEncoding.h"
#include "tests/framework/core/json/JSONTesting.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

class JSONReader : public testing::Test {
protected:
    void TearDown() override { disposeObject(reader); }

    // Disposes the previous reader, which is null on the first call, so a test can load several
    // texts in a row.
    void use(JSONDeserializationContext *context) { disposeObject(std::exchange(reader, context)); }
    void load(std::string_view text) { use(JSONDeserializationContext_createWithString(text.data(), text.size())); }
    // Clears the status as it returns it, so that each expected code is known to come from the
    // latest calls.
    int takeStatus() { return std::exchange(reader->status, 0); }

    // Wraps the text in an array and opens it, so that a value of whatever type can be read next
    // with a null key. The text may hold several elements separated by commas.
    void loadElement(const std::string &text) {
        load("[" + text + "]");
        reader->beginArray(reader, nullptr);
    }

    template <typename Number>
    void expectRead(Number (*read)(DeserializationContext *, const char *), const std::string &text,
                    std::type_identity_t<Number> expected, int status) {
        loadElement(text);
        EXPECT_EQ(read(reader, nullptr), expected) << text;
        EXPECT_EQ(reader->status, status) << text;
    }

    JSONDeserializationContext *reader = nullptr;
};

} // namespace

TEST_F(JSONReader, ReadsFieldsInAnyOrderFromItsOwnCopyOfATree) {
    const char *text = R"({"name": "x", "list": [[], {"on": true}, 7], "blob": "YWJjZA==", "choice": "y"})";
    // The parsed tree is a temporary that is gone after this statement, so everything below
    // depends on the reader's own copy.
    use(JSONDeserializationContext_createWithJSONNode(parse(text).get()));
    // Neither the root nor an array's item has a key, so the name given here has no effect.
    reader->beginStructure(reader, "ignored");
    EXPECT_EQ(reader->readEnumeration(reader, "choice", "x", 1, "y", 2, nullptr), 2);
    size_t length = 0;
    // The blob is compared only after the rest has been read, so its memory has to outlast the
    // later reads and the end of the structure.
    const auto *blob = static_cast<const char *>(reader->readBlob(reader, "blob", &length));
    EXPECT_EQ(reader->beginArray(reader, "list"), 3u);
    EXPECT_EQ(reader->beginArray(reader, nullptr), 0u);
    reader->endArray(reader);
    reader->beginStructure(reader, "ignored");
    EXPECT_TRUE(reader->readBoolean(reader, "on"));
    reader->endStructure(reader);
    EXPECT_EQ(reader->readUInt16(reader, nullptr), 7);
    reader->endArray(reader);
    EXPECT_STREQ(reader->readString(reader, "name"), "x");
    reader->endStructure(reader);
    EXPECT_EQ(std::string_view(blob, length), "abcd");
    EXPECT_EQ(reader->status, 0);
}

TEST_F(JSONReader, WithoutATreeEveryBeginFails) {
    const TemporaryFolder folder;
    putFile(folder.path("number.json"), "12");
    // A missing file, valid JSON whose root is neither an object nor an array, and a null node all
    // lead to the same status.
    for (auto *context : {JSONDeserializationContext_createWithFile(folder.path("missing.json").c_str()),
                          JSONDeserializationContext_createWithFile(folder.path("number.json").c_str()),
                          JSONDeserializationContext_createWithJSONNode(nullptr)}) {
        use(context);
        EXPECT_EQ(takeStatus(), 102);
        reader->beginStructure(reader, nullptr);
        EXPECT_EQ(takeStatus(), 102);
        EXPECT_EQ(reader->beginArray(reader, nullptr), 0u);
        // The status of beginArray was not taken, so it is still there to be turned into words.
        EXPECT_STREQ(reader->errorString(reader->status), "Provided file/string couldn't be parsed as JSON");
    }
}

TEST_F(JSONReader, ReportsMisuseOfAStructure) {
    load(R"({"a": 1})");
    // Nothing has been opened yet, which gives 15. Opening the object as an array gives 12, the
    // code for a wrong type, and leaves the root free to be opened properly.
    reader->readInt32(reader, "a");
    EXPECT_EQ(takeStatus(), 15);
    reader->beginArray(reader, nullptr);
    EXPECT_EQ(takeStatus(), 12);
    reader->beginStructure(reader, nullptr);
    // Inside a structure a missing key gives 2, a null key 11 and a number read as a string 12.
    reader->readInt32(reader, "b");
    EXPECT_EQ(takeStatus(), 2);
    reader->readInt32(reader, nullptr);
    EXPECT_EQ(takeStatus(), 11);
    EXPECT_EQ(reader->readString(reader, "a"), nullptr);
    EXPECT_EQ(takeStatus(), 12);
    // Functions for dictionaries are refused while a structure is open, with 1 for the lookup and
    // 3 for the wrong kind of end. The structure stays open, as the proper end below shows.
    EXPECT_FALSE(reader->hasDictionaryKey(reader, "a"));
    EXPECT_EQ(takeStatus(), 1);
    reader->endDictionary(reader);
    EXPECT_EQ(takeStatus(), 3);

    reader->endStructure(reader);
    // With the root closed, reading gives 15 again, one more end gives 4, and the root cannot be
    // opened a second time, which gives 5.
    reader->readInt32(reader, "a");
    EXPECT_EQ(takeStatus(), 15);
    reader->endStructure(reader);
    EXPECT_EQ(takeStatus(), 4);
    reader->beginStructure(reader, nullptr);
    EXPECT_EQ(takeStatus(), 5);
}

TEST_F(JSONReader, AnArrayMustBeReadToItsEndAndNoFurther) {
    loadElement("1");
    // Ending too early gives 105 but leaves the array open, so the 1 can still be read. Reading
    // past the end gives 14 and does no harm to the proper end that follows.
    reader->endArray(reader);
    EXPECT_EQ(takeStatus(), 105);
    EXPECT_EQ(reader->readInt8(reader, nullptr), 1);
    reader->readInt8(reader, nullptr);
    EXPECT_EQ(takeStatus(), 14);
    reader->endArray(reader);
    EXPECT_EQ(takeStatus(), 0);
}

TEST_F(JSONReader, RepeatedKeysBelongInDictionaries) {
    const char *text = R"({"a": 1, "a": 2})";
    load(text);
    // A repeated key gives 101 in a structure, and the first of the two members is the one found
    // by name.
    reader->beginStructure(reader, nullptr);
    EXPECT_EQ(takeStatus(), 101);
    EXPECT_EQ(reader->readInt32(reader, "a"), 1) << "the structure is open all the same";

    load(text);
    EXPECT_EQ(reader->beginDictionary(reader, nullptr), 2u);
    // A key that was just handed out reads its own pair, so the second one gives 2 although both
    // are called a. Asking for a by name afterwards finds the first pair again.
    EXPECT_EQ(reader->readInt32(reader, reader->readNextDictionaryKey(reader)), 1);
    EXPECT_EQ(reader->readInt32(reader, reader->readNextDictionaryKey(reader)), 2);
    EXPECT_EQ(reader->readInt32(reader, "a"), 1);
    EXPECT_TRUE(reader->hasDictionaryKey(reader, "a"));
    EXPECT_FALSE(reader->hasDictionaryKey(reader, "b"));
    EXPECT_EQ(takeStatus(), 0);
    // Past the last pair there is no key and the status is 14. Looking for a null key gives 11.
    EXPECT_EQ(reader->readNextDictionaryKey(reader), nullptr);
    EXPECT_EQ(takeStatus(), 14);
    EXPECT_FALSE(reader->hasDictionaryKey(reader, nullptr));
    EXPECT_EQ(takeStatus(), 11);
}

TEST_F(JSONReader, AStringNodeWithoutTextIsNoString) {
    // Built by hand to get a string node whose text is null. The cast only satisfies the field's
    // type.
    JSONNode member = {.type = JSON_TYPE_STRING, .key = const_cast<char *>("a"), .keyLength = 1, .string = nullptr};
    const JSONNode root = {.type = JSON_TYPE_OBJECT, .subitems = &member, .count = 1};
    use(JSONDeserializationContext_createWithJSONNode(&root));
    reader->beginStructure(reader, nullptr);
    EXPECT_EQ(reader->readEnumeration(reader, "a", "x", 1, nullptr), 0);
    EXPECT_EQ(takeStatus(), 12);
    // 64-bit integers may come as strings, so this getter also has to cope with the null text and
    // reports a wrong type.
    EXPECT_EQ(reader->readInt64(reader, "a"), 0);
    EXPECT_EQ(takeStatus(), 12);
}

TEST_F(JSONReader, KeysGoOnAfterTheMemberThatWasEntered) {
    load(R"({"a": 1, "b": [], "c": 3})");
    reader->beginDictionary(reader, nullptr);
    // Entering b by name moves the position there, so the next key is c, and a is passed over
    // without having been read.
    reader->beginArray(reader, "b");
    reader->endArray(reader);
    EXPECT_STREQ(reader->readNextDictionaryKey(reader), "c");
}

TEST_F(JSONReader, NumbersMustFitTheirType) {
    load("[]");
    // Keeps the getters at hand in a copy, because expectRead replaces the reader on each call.
    const DeserializationContext read = *reader;
    expectRead(read.readInt8, "-128", INT8_MIN, 0);
    // Up to 32 bits, a number out of range gives the nearest limit along with status 13.
    expectRead(read.readInt8, "128", INT8_MAX, 13);
    // The range is checked before the fraction is dropped: -0.5 and 2147483647.5 are refused
    // although both would fit once cut off, while -2.9 is in range and becomes -2.
    expectRead(read.readUInt8, "-0.5", 0, 13);
    expectRead(read.readInt16, "-2.9", -2, 0);
    expectRead(read.readInt32, "2147483647.5", INT32_MAX, 13);
    expectRead(read.readInt32, "\"1\"", 0, 12);
    expectRead(read.readUInt32, "4294967295", UINT32_MAX, 0);
    expectRead(read.readUInt32, "1e400", UINT32_MAX, 13);
    expectRead(read.readFloat, "0.1", 0.1f, 0);
    // Too large for a float but not for a double, so narrowing it reports 13. A double that
    // overflows becomes infinite with status 0.
    expectRead(read.readFloat, "-1e39", -INFINITY, 13);
    expectRead(read.readDouble, "-1e400", -HUGE_VAL, 0);
    expectRead(read.readBoolean, "1", false, 12);
    expectRead(read.readInt64, "-9223372036854775808", INT64_MIN, 0);
    // One more than the signed maximum. In 64 bits a number out of range gives 0 rather than the
    // nearest limit.
    expectRead(read.readInt64, "9223372036854775808", 0, 13);
    expectRead(read.readUInt64, "9223372036854775808", uint64_t{1} << 63, 0);
    expectRead(read.readUInt64, "18446744073709551616", 0, 13);
    expectRead(read.readUInt64, "-1", 0, 13);
}

TEST_F(JSONReader, OnlyIntegersThatADoubleCannotHoldComeAsStrings) {
    // Named directly, since no reader exists yet to take the getters from.
    const auto readSigned = JSONDeserializationContext_readInt64;
    const auto readUnsigned = JSONDeserializationContext_readUInt64;
    // 9007199254740993 is 2^53 + 1, the first positive integer that a double cannot hold, so it
    // may come as a string. The leading space is accepted.
    expectRead(readSigned, R"(" -9007199254740993")", -9007199254740993, 0);
    expectRead(readSigned, R"("9223372036854775807")", INT64_MAX, 0);
    expectRead(readUnsigned, R"("18446744073709551615")", UINT64_MAX, 0);
    // A double can hold 5, so the string is refused as a wrong type even though its value is
    // returned.
    expectRead(readSigned, R"("5")", 5, 12);
    expectRead(readSigned, R"("")", 0, 12);
    // The zero character after the digits counts as more text, so the length of the string matters
    // and not just where its digits end.
    expectRead(readSigned, R"("9007199254740993\u0000")", 9007199254740993, 12);
    // Well-formed integers outside the type's range give 13 and 0, as numbers do.
    expectRead(readSigned, R"("9223372036854775808")", 0, 13);
    expectRead(readUnsigned, R"("18446744073709551616")", 0, 13);
    expectRead(readUnsigned, R"("-1")", 0, 13);
}

TEST_F(JSONReader, BitfieldsAndEnumerationsComeAsNames) {
    // Each name stands for the bit at its position: c and a give 4 + 1 = 5. An unknown d gives 6
    // but keeps the 2 of b, whereas a repeated name or an item of the wrong type gives 0. Nine
    // items are too many for eight bits, and that is reported before their types are looked at.
    const struct {
        const char *text;
        uint8_t bits;
        int status;
    } cases[] = {
        {R"(["c", "a"])", 5, 0}, {R"(["d", "b"])", 2, 6}, {R"(["a", "a"])", 0, 7},
        {R"(["a", 1])", 0, 12},  {R"("a")", 0, 12},       {"[1, 2, 3, 4, 5, 6, 7, 8, 9]", 0, 103},
    };
    for (const auto &[text, bits, status] : cases) {
        loadElement(text);
        EXPECT_EQ(reader->readBitfield8(reader, nullptr, "a", "b", "c", nullptr), bits) << text;
        EXPECT_EQ(reader->status, status) << text;
    }

    loadElement(R"("z", "x")");
    // An unknown name gives 0 and status 8.
    EXPECT_EQ(reader->readEnumeration(reader, nullptr, "x", 1, "y", 2, nullptr), 0);
    EXPECT_EQ(takeStatus(), 8);
    // Two names that share the value 1 are refused with 10.
    EXPECT_EQ(reader->readEnumeration(reader, nullptr, "x", 1, "y", 1, nullptr), 0);
    EXPECT_EQ(takeStatus(), 10);
}

TEST_F(JSONReader, WiderBitfieldsReachTheirUpperBits) {
    load(R"({"bits": ["a", "i"]})");
    reader->beginStructure(reader, nullptr);
    // Passes the same nine names to a getter of whatever width, so that i stands for bit 8.
    const auto readNine = [this](auto read) {
        return read(reader, "bits", "a", "b", "c", "d", "e", "f", "g", "h", "i", nullptr);
    };
    // Bits 0 and 8 make 0x101. Eight bits have no room for i, so it counts as an unknown name
    // there: a alone remains, with status 6.
    EXPECT_EQ(readNine(reader->readBitfield16), 0x101);
    EXPECT_EQ(readNine(reader->readBitfield32), 0x101u);
    EXPECT_EQ(readNine(reader->readBitfield64), 0x101u);
    EXPECT_EQ(takeStatus(), 0);
    EXPECT_EQ(readNine(reader->readBitfield8), 1);
    EXPECT_EQ(takeStatus(), 6);
}

TEST(JSONSerialization, HasMessagesOfItsOwnAndFallsBackOnTheGeneralOnes) {
    // Codes above 100 belong to JSON and smaller ones to the general messages. The JSON function
    // knows both kinds, the general one only its own, so 101 is unknown to it.
    const std::pair<int, const char *> cases[] = {{101, "already used"},
                                                  {103, "more subitems"},
                                                  {104, "properly terminated"},
                                                  {105, "still data to read"},
                                                  {106, "Unknown error"}};
    for (const auto &[status, words] : cases) {
        EXPECT_NE(strstr(JSONSerialization_errorString(status), words), nullptr) << status;
    }
    EXPECT_STREQ(JSONSerialization_errorString(1), "Incorrect API usage");
    EXPECT_STREQ(SerializationContext_errorString(1), "Incorrect API usage");
    EXPECT_STREQ(SerializationContext_errorString(101), "Unknown error");
}

TEST_F(JSONReader, DataValuesSurviveBeingReadAndWrittenAgain) {
    // The comparison covers the whole text, so it has to be spelled exactly as the writer does. It
    // holds the awkward cases: a repeated key, a number too large for a double, and the largest
    // unsigned integer, which travels as a string.
    const std::string text = R"(["dictionary",["a","DATA_TYPE_DOUBLE",1e+999,"a","DATA_TYPE_ARRAY",)"
                             R"(["DATA_TYPE_UINT64","18446744073709551615","DATA_TYPE_BLOB","AAE="]]])";
    load(text);
    DataValue value = DataValue_deserialize(reader);
    JSONSerializationContext writer;
    JSONSerializationContext_init(&writer);
    DataValue_serialize(&value, &writer);
    // The temporary tree lives until the whole comparison is done, so its text can be emitted from
    // it directly.
    EXPECT_EQ(emit(JSONTree(JSONSerializationContext_writeToJSONNode(&writer)).get()), text);
    disposeObject(&writer);
    valueDispose(&value);
}
