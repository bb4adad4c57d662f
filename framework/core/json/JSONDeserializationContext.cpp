/*
 * Reads typed values out of a JSON tree through the operations of a DeserializationContext. The
 * tree is parsed from a file or a string, or copied from a node, and the context owns it until
 * disposal. Opening a container makes it current and puts its parent on a stack, reads then take
 * members by key or array items in turn, and closing it restores the parent. Closing the root
 * finishes the context for good. Failures are reported through the context, and a read that finds
 * no usable item gives 0 or null.
 */
#include "framework/core/json/JSONDeserializationContext.h"

#include "framework/core/json/JSONParser.h"
#include "framework/core/utilities/Base64.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/SaturatingCast.h"

#include <bit>
#include <cerrno>
#include <cstring>

namespace {

// Takes over `root`. A null tree still gives an initialized context: the failure shows in its
// status, and begin refuses to open anything.
bool initWithTree(JSONDeserializationContext *self, JSONNode *root) {
    *self = {};
    // The JSON operations are assigned after the base set-up, so that they replace whatever it
    // puts in the same fields.
    DeserializationContext_init(self);
    self->dispose = JSONDeserializationContext_dispose;
    self->errorString = JSONSerialization_errorString;
    self->beginStructure = JSONDeserializationContext_beginStructure;
    self->beginDictionary = JSONDeserializationContext_beginDictionary;
    self->beginArray = JSONDeserializationContext_beginArray;
    self->endStructure = JSONDeserializationContext_endStructure;
    self->endDictionary = JSONDeserializationContext_endDictionary;
    self->endArray = JSONDeserializationContext_endArray;
    // Only the type of the lambda's argument matters: it selects which instantiation of readNumber
    // is returned.
    DeserializationContext_setNumberOperations(
        self, []<typename Number>(Number) { return &JSONDeserializationContext_readNumber<Number>; });
    self->readEnumeration = JSONDeserializationContext_readEnumeration;
    DeserializationContext_setBitfieldOperations<JSONDeserializationContext_readBitfield>(self);
    self->readString = JSONDeserializationContext_readString;
    self->readBlob = JSONDeserializationContext_readBlob;
    self->readNextDictionaryKey = JSONDeserializationContext_readNextDictionaryKey;
    self->hasDictionaryKey = JSONDeserializationContext_hasDictionaryKey;
    self->root = root;
    if (root == nullptr) {
        self->status = JSON_SERIALIZATION_ERROR_PARSE_FAILED;
    }
    return true;
}

// Returns the condition, after failing with the status if it is false.
bool require(DeserializationContext *context, bool condition, int status) {
    if (!condition) {
        Serialization_fail(context, status);
    }
    return condition;
}

// Both tests are needed: `current` is null before the first container opens, but still points to
// the root after the root has been closed.
bool isOpen(const JSONDeserializationContext *self) {
    return self->current != nullptr && !self->finished;
}

// A key from readNextDictionaryKey selects its own member, even when others have the same text.
JSONNode *findMember(JSONDeserializationContext *self, const char *key) {
    if (!require(self, key != nullptr, SERIALIZATION_ERROR_NULL_KEY)) {
        return nullptr;
    }
    const std::span<JSONNode> members = JSONNode_subitems(self->current);
    // This compares pointers, not text. With two members named "a", the pointer of the second key
    // finds index 1, where a search by text would stop at index 0. The text search below serves
    // keys that come from elsewhere.
    size_t index = std::ranges::find(members, key, &JSONNode::key) - members.begin();
    if (index == members.size()) {
        index = JSONSerialization_memberIndex(self->current, key);
    }
    return require(self, index < members.size(), SERIALIZATION_ERROR_KEY_NOT_PRESENT) ? &members[index] : nullptr;
}

// The item that a read addresses. Fails and gives null when there is none.
JSONNode *takeItem(DeserializationContext *context, const char *key) {
    auto *self = static_cast<JSONDeserializationContext *>(context);
    if (!require(self, isOpen(self), SERIALIZATION_ERROR_NO_OPEN_CONTAINER)) {
        return nullptr;
    }
    // Structures and dictionaries are read by key, in whatever order the caller likes. In an array
    // the key is ignored.
    if (self->currentKind != JSON_CONTAINER_ARRAY) {
        return findMember(self, key);
    }
    // The position moves on before the item is examined, so an item of the wrong type counts as
    // read too.
    const size_t index = self->position++;
    if (!require(self, index < self->current->count, SERIALIZATION_ERROR_CONTAINER_EXHAUSTED)) {
        return nullptr;
    }
    return &self->current->subitems[index];
}

// A tree that was built by hand may hold a string node without a text.
bool hasType(const JSONNode *item, JSONNodeType type) {
    return item != nullptr && item->type == type && (type != JSON_TYPE_STRING || item->string != nullptr);
}

// False for a null item too, whose failure has been reported already.
bool requireType(DeserializationContext *context, const JSONNode *item, JSONNodeType type) {
    return item != nullptr && require(context, hasType(item, type), SERIALIZATION_ERROR_WRONG_DATA_TYPE);
}

// Returns the container that it opened, or null.
const JSONNode *begin(DeserializationContext *context, const char *key, JSONContainerKind kind) {
    auto *self = static_cast<JSONDeserializationContext *>(context);
    // A missing tree is reported here again for each attempt to open a container. Once the root
    // has been closed, nothing can be opened.
    if (!require(self, self->root != nullptr, JSON_SERIALIZATION_ERROR_PARSE_FAILED) ||
        !require(self, !self->finished, SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER)) {
        return nullptr;
    }
    // The root has no name, so `key` is ignored for it.
    JSONNode *container = self->current == nullptr ? self->root : takeItem(self, key);
    // The state changes only after this check. A child of the wrong type leaves its parent
    // current, so the caller must not close a container that failed to open.
    if (!requireType(self, container, JSONSerialization_nodeType(kind))) {
        return nullptr;
    }
    if (self->current != nullptr) {
        // The root has no parent to save, so three nested containers need two stack slots. Slots
        // stay allocated after end and are used again.
        if (self->stackCount == self->stackAllocated) {
            resizeList(self->stack, ++self->stackAllocated);
        }
        // Reading resumes behind the opened child. For an array that is where takeItem left the
        // position already; in a dictionary, opening member 2 by key makes readNextDictionaryKey
        // go on with member 3.
        const size_t index = container - self->current->subitems;
        self->stack[self->stackCount++] = {self->current, index + 1, self->currentKind};
    }
    self->current = container;
    self->currentKind = kind;
    self->position = 0;
    return container;
}

// Each failure leaves the container open and the stack as it was. Only arrays must have been read
// to the end; structures and dictionaries may be closed with members unread.
void end(DeserializationContext *context, JSONContainerKind kind) {
    auto *self = static_cast<JSONDeserializationContext *>(context);
    if (!isOpen(self)) {
        Serialization_fail(self, SERIALIZATION_ERROR_TOO_MANY_ENDS);
    } else if (self->currentKind != kind) {
        Serialization_fail(self, SERIALIZATION_ERROR_MISMATCHED_END);
    } else if (kind == JSON_CONTAINER_ARRAY && self->position < self->current->count) {
        Serialization_fail(self, JSON_SERIALIZATION_ERROR_ARRAY_NOT_FULLY_READ);
    } else if (self->stackCount == 0) {
        self->finished = true;
    } else {
        const auto &parent = self->stack[--self->stackCount];
        self->current = parent.container;
        self->position = parent.position;
        self->currentKind = parent.kind;
    }
}

// A container that failed to open counts as empty, so a caller's loop over its items does not run.
size_t countOf(const JSONNode *container) {
    return container == nullptr ? 0 : container->count;
}

// A key is repeated when the search by text finds it at an earlier index. For a, b, a, the member
// at index 2 is found at index 0.
bool hasRepeatedKeys(const JSONNode *object) {
    for (size_t index = 0; index < object->count; index++) {
        if (JSONSerialization_memberIndex(object, object->subitems[index].key) < index) {
            return true;
        }
    }
    return false;
}

template <typename Number>
Number convertNumber(DeserializationContext *context, double number) {
    using Limits = std::numeric_limits<Number>;
    // lowest() is used because min() of a floating type is its smallest positive normal number,
    // not its most negative one.
    const bool isTooLow = number < static_cast<double>(Limits::lowest());
    if constexpr (std::same_as<Number, double>) {
        return number;
    } else if constexpr (Integer64<Number>) {
        // As a double, the upper limit rounds up to a power of two, which is already out of range.
        const bool fits = !isTooLow && number < static_cast<double>(Limits::max());
        // For int64_t the limit becomes 9223372036854775808, so a number that reaches it is
        // refused and gives 0. Integers that a double cannot carry travel as strings, through
        // convertDigits.
        return require(context, fits, SERIALIZATION_ERROR_NUMBER_OUT_OF_RANGE) ? saturatingCast<Number>(number) : 0;
    } else {
        // Unlike the 64-bit case, a failure here does not replace the result by 0; the conversion
        // below still runs. The fraction counts: 127.5 is out of range for int8_t, because it is
        // above 127.
        if (isTooLow || number > Limits::max()) {
            Serialization_fail(context, SERIALIZATION_ERROR_NUMBER_OUT_OF_RANGE);
        }
        if constexpr (std::integral<Number>) {
            return saturatingCast<Number>(number);
        } else {
            return static_cast<Number>(number);
        }
    }
}

// Reads a 64-bit integer from a string node. The caller must have checked that the node has a
// text.
template <Integer64 Integer>
Integer convertDigits(DeserializationContext *context, const JSONNode *item) {
    constexpr int DECIMAL = 10;
    char *digitsEnd = nullptr;
    // strtoll and strtoull set errno on overflow but do not clear it on success, so an old ERANGE
    // would be taken for a new one.
    errno = 0;
    // The two branches share an unsigned type. A negative result of strtoll passes through it and
    // regains its value on conversion to a signed Integer.
    const Integer value = std::is_signed_v<Integer> ? strtoll(item->string, &digitsEnd, DECIMAL)
                                                    : strtoull(item->string, &digitsEnd, DECIMAL);
    // Parsing stops at the first character that does not belong to the number, so "12x" fails this
    // test.
    const bool isWholeText = digitsEnd == item->string + item->stringLength;
    // strtoull wraps a negative number round without complaint.
    const bool wrapped = std::is_unsigned_v<Integer> && value != 0 && strchr(item->string, '-') != nullptr;
    // Range errors apply only to a text that is a number throughout; digits followed by other
    // characters are a wrong type instead. For uint64_t, "-1" would otherwise come out as
    // 18446744073709551615.
    if (isWholeText && (errno == ERANGE || wrapped)) {
        Serialization_fail(context, SERIALIZATION_ERROR_NUMBER_OUT_OF_RANGE);
        return 0;
    }
    // The writer uses a string only when it must, so any other is just a string.
    require(context, isWholeText && !JSONSerialization_travelsAsNumber(value), SERIALIZATION_ERROR_WRONG_DATA_TYPE);
    // This is also reached after the failure above, so the value counts only if no failure was
    // reported.
    return value;
}

// Each item must be a string node with a text, because strcmp reads it unchecked.
// checkBitNameItems establishes that for readBitfield.
bool holdsString(std::span<const JSONNode> items, const char *string) {
    return std::ranges::any_of(items, [string](const JSONNode &item) { return strcmp(item.string, string) == 0; });
}

int checkBitNameItems(std::span<const JSONNode> items, size_t width) {
    if (items.size() > width) {
        return JSON_SERIALIZATION_ERROR_TOO_MANY_BITS;
    }
    for (size_t index = 0; index < items.size(); index++) {
        if (!hasType(&items[index], JSON_TYPE_STRING)) {
            return SERIALIZATION_ERROR_WRONG_DATA_TYPE;
        }
        // The earlier items passed the type check in previous rounds, so their texts can be
        // compared. Distinct items are also what the count of bits in readBitfield relies on.
        if (holdsString(items.first(index), items[index].string)) {
            return SERIALIZATION_ERROR_DUPLICATE_BIT_NAME;
        }
    }
    return SERIALIZATION_ERROR_OK;
}

// Listing or testing keys outside a dictionary is reported as a mistake of the caller, not of the
// data.
bool requireDictionary(JSONDeserializationContext *self) {
    return require(self, self->currentKind == JSON_CONTAINER_DICTIONARY, SERIALIZATION_ERROR_INCORRECT_API_USAGE);
}

} // namespace

JSONDeserializationContext *JSONDeserializationContext_createWithFile(const char *filePath) {
    return createObject(JSONDeserializationContext_initWithFile, filePath);
}

JSONDeserializationContext *JSONDeserializationContext_createWithString(const char *text, size_t length) {
    return createObject(JSONDeserializationContext_initWithString, text, length);
}

JSONDeserializationContext *JSONDeserializationContext_createWithJSONNode(const JSONNode *node) {
    return createObject(JSONDeserializationContext_initWithJSONNode, node);
}

bool JSONDeserializationContext_initWithFile(JSONDeserializationContext *self, const char *filePath) {
    return initWithTree(self, JSONParser_loadFile(filePath, nullptr));
}

bool JSONDeserializationContext_initWithString(JSONDeserializationContext *self, const char *text, size_t length) {
    return initWithTree(self, JSONParser_loadString(text, length, nullptr));
}

// Works on a copy, so the caller keeps its node and may change or dispose it afterwards. A null
// node is reported as a failed parse.
bool JSONDeserializationContext_initWithJSONNode(JSONDeserializationContext *self, const JSONNode *node) {
    return initWithTree(self, node == nullptr ? nullptr : JSONNode_copy(node));
}

// Strings, dictionary keys and blobs that were handed out become invalid here, since they belong
// to the tree or to the list of blobs.
void JSONDeserializationContext_dispose(TorvoObject *object) {
    auto *self = static_cast<JSONDeserializationContext *>(object);
    if (self->root != nullptr) {
        JSONNode_dispose(self->root);
    }
    free(self->stack);
    std::for_each_n(self->blobs, self->blobCount, free);
    free(self->blobs);
    DeserializationContext_dispose(self);
}

void JSONDeserializationContext_beginStructure(DeserializationContext *context, const char *key) {
    if (const JSONNode *structure = begin(context, key, JSON_CONTAINER_STRUCTURE)) {
        // The structure is open by now and stays open even if this fails. Dictionaries are not
        // checked, because findMember can tell their repeated keys apart by pointer.
        require(context, !hasRepeatedKeys(structure), JSON_SERIALIZATION_ERROR_DUPLICATE_STRUCTURE_KEY);
    }
}

// A result of 0 means an empty dictionary or a failure; only the reported status tells them apart.
size_t JSONDeserializationContext_beginDictionary(DeserializationContext *context, const char *key) {
    return countOf(begin(context, key, JSON_CONTAINER_DICTIONARY));
}

size_t JSONDeserializationContext_beginArray(DeserializationContext *context, const char *key) {
    return countOf(begin(context, key, JSON_CONTAINER_ARRAY));
}

void JSONDeserializationContext_endStructure(DeserializationContext *context) {
    end(context, JSON_CONTAINER_STRUCTURE);
}

void JSONDeserializationContext_endDictionary(DeserializationContext *context) {
    end(context, JSON_CONTAINER_DICTIONARY);
}

void JSONDeserializationContext_endArray(DeserializationContext *context) {
    end(context, JSON_CONTAINER_ARRAY);
}

template <typename Number>
Number JSONDeserializationContext_readNumber(DeserializationContext *context, const char *key) {
    const JSONNode *item = takeItem(context, key);
    if constexpr (Integer64<Number>) {
        // A null item falls through to requireType, which gives 0 without reporting its failure a
        // second time.
        if (hasType(item, JSON_TYPE_STRING)) {
            return convertDigits<Number>(context, item);
        }
    }
    if constexpr (std::same_as<Number, bool>) {
        // Only true and false are accepted here; the numbers 0 and 1 are a wrong type.
        return requireType(context, item, JSON_TYPE_BOOLEAN) && item->boolean;
    } else {
        return requireType(context, item, JSON_TYPE_NUMBER) ? convertNumber<Number>(context, item->number) : 0;
    }
}

// The template's body is visible only in this source file, so each type that other files use has
// to be instantiated here.
template bool JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template int8_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template uint8_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template int16_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template uint16_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template int32_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template uint32_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template int64_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template uint64_t JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template float JSONDeserializationContext_readNumber(DeserializationContext *, const char *);
template double JSONDeserializationContext_readNumber(DeserializationContext *, const char *);

// Names and their values follow `key` as variable arguments. The enumeration is stored by name, so
// the text must match one of these. A missing or unusable string gives 0 before the pairs are
// looked at.
int JSONDeserializationContext_readEnumeration(DeserializationContext *context, const char *key, ...) {
    const char *name = JSONDeserializationContext_readString(context, key);
    if (name == nullptr) {
        return 0;
    }
    va_list pairs;
    va_start(pairs, key);
    const EnumerationMatch match = Serialization_findEnumerationName(name, pairs);
    va_end(pairs);
    Serialization_require(context, match.status);
    return match.value;
}

// The field is stored as an array of the names of its set bits, and it is read as one item,
// without begin and end. With the names A, B, C, the array ["C", "A"] sets bits 2 and 0, which
// gives 5.
uint64_t JSONDeserializationContext_readBitfield(DeserializationContext *context, const char *key,
                                                 const BitNames &names) {
    const JSONNode *array = takeItem(context, key);
    if (!requireType(context, array, JSON_TYPE_ARRAY) ||
        !Serialization_require(context, checkBitNameItems(JSONNode_subitems(array), names.width))) {
        return 0;
    }
    uint64_t bits = 0;
    for (size_t bit = 0; bit < names.count; bit++) {
        if (holdsString(JSONNode_subitems(array), names.names[bit])) {
            bits |= uint64_t{1} << bit;
        }
    }
    // The items are distinct, so each known one sets at least one bit. ["A", "X"] sets one bit for
    // two items, which reveals the unknown X. More bits than items are allowed, since a name
    // listed for two bits sets both.
    require(context, static_cast<size_t>(std::popcount(bits)) >= array->count, SERIALIZATION_ERROR_UNNAMED_SET_BIT);
    return bits;
}

// The text stays in the tree: the caller must not free it, and must copy it to keep it beyond the
// context.
const char *JSONDeserializationContext_readString(DeserializationContext *context, const char *key) {
    const JSONNode *item = takeItem(context, key);
    return requireType(context, item, JSON_TYPE_STRING) ? item->string : nullptr;
}

const void *JSONDeserializationContext_readBlob(DeserializationContext *context, const char *key, size_t *outLength) {
    auto *self = static_cast<JSONDeserializationContext *>(context);
    const JSONNode *item = takeItem(self, key);
    if (!requireType(self, item, JSON_TYPE_STRING)) {
        return nullptr;
    }
    *outLength = decodeBase64(item->string, item->stringLength, nullptr, 0);
    // The first call, without a buffer, only yielded the length. The second fills a buffer of that
    // size.
    uint8_t *blob = nullptr;
    resizeList(blob, *outLength);
    decodeBase64(item->string, item->stringLength, blob, *outLength);
    // The list owns the blob from here on, and dispose frees it, so the caller must not. After a
    // wrong type, `outLength` has not been written.
    return appendToList(self->blobs, self->blobCount, blob);
}

const char *JSONDeserializationContext_readNextDictionaryKey(DeserializationContext *context) {
    auto *self = static_cast<JSONDeserializationContext *>(context);
    if (!requireDictionary(self) ||
        !require(self, self->position < self->current->count, SERIALIZATION_ERROR_CONTAINER_EXHAUSTED)) {
        return nullptr;
    }
    // Returns the member's own key pointer, which findMember recognizes. Pass it on as it is: a
    // copy of a repeated key would not select this member. Reading the value by key does not move
    // the position.
    return self->current->subitems[self->position++].key;
}

// An absent key gives false without a failure, and the position for readNextDictionaryKey stays
// where it is.
bool JSONDeserializationContext_hasDictionaryKey(DeserializationContext *context, const char *key) {
    auto *self = static_cast<JSONDeserializationContext *>(context);
    return requireDictionary(self) && require(self, key != nullptr, SERIALIZATION_ERROR_NULL_KEY) &&
           JSONSerialization_memberIndex(self->current, key) < self->current->count;
}
