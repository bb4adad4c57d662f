/*
 * Builds a tree of JSONNode from a run of begin, write and end calls, then gives out the finished
 * document as text, as a file or as the tree itself. `root` is the whole document and `current`
 * the innermost open container. A value or nested container enters through addItem, which checks
 * the destination first, while begin and end move `current` down and up with the help of `stack`.
 * Failures go into the context's status, which must still be SERIALIZATION_ERROR_OK when the
 * document is given out.
 */
#include "framework/core/json/JSONSerializationContext.h"

#include "framework/core/utilities/Base64.h"
#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/GrowingList.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// The longest values, such as -9223372036854775808 and 18446744073709551615, take 20 characters.
constexpr size_t DIGITS_SIZE = 24; // holds any 64-bit integer and a terminator

// How each way of writing out words its two refusals.
struct Refusals {
    const char *incomplete;
    const char *empty;
};

constexpr Refusals STRING_REFUSALS = {
    "writeToString called in an incomplete or error state (check SerializationContext's status field)",
    "writeToString called without any data having been serialized",
};

constexpr Refusals FILE_REFUSALS = {
    "writeToFile called in an incomplete or error state (check SerializationContext's status field)",
    "writeToFile called without any data having been serialized",
};

// Returns true when the tree may be given out. Otherwise it fills outFailure, if there is one,
// with a text from `refusals`, so that the message names the function that was called.
bool requireDocument(JSONSerializationContext *self, const Refusals &refusals, JSONEmitFailure *outFailure) {
    JSONEmitFailure failure = {};
    // An earlier failure is reported as incomplete, and the status keeps its more exact cause.
    if (self->current != nullptr || self->status != SERIALIZATION_ERROR_OK) {
        failure = {nullptr, JSON_SERIALIZATION_ERROR_INCOMPLETE, refusals.incomplete};
    } else if (self->root == nullptr) {
        // This stays in the context, so a second attempt is refused by the test above as an error
        // state.
        self->status = SERIALIZATION_ERROR_NOTHING_SERIALIZED;
        failure = {nullptr, self->status, refusals.empty};
    } else {
        return true;
    }
    if (outFailure != nullptr) {
        *outFailure = failure;
    }
    return false;
}

// Decides whether an item with this key may join the open container. The order matters: the key is
// looked at only once a container is open, and looked up only once it is known not to be null.
int checkDestination(const JSONSerializationContext *self, const char *key) {
    if (self->current == nullptr) {
        return SERIALIZATION_ERROR_NO_OPEN_CONTAINER;
    }
    if (self->currentKind != JSON_CONTAINER_ARRAY && key == nullptr) {
        return SERIALIZATION_ERROR_NULL_KEY;
    }
    // Only a structure refuses a repeated key; a dictionary is not checked. A key that is found
    // has an index below the count, so in a structure of two members an index of 1 means a
    // duplicate.
    if (self->currentKind == JSON_CONTAINER_STRUCTURE &&
        JSONSerialization_memberIndex(self->current, key) < self->current->count) {
        return JSON_SERIALIZATION_ERROR_DUPLICATE_STRUCTURE_KEY;
    }
    return SERIALIZATION_ERROR_OK;
}

JSONNode booleanNode(bool value) {
    return {.type = JSON_TYPE_BOOLEAN, .boolean = value};
}

JSONNode numberNode(double value) {
    return {.type = JSON_TYPE_NUMBER, .number = value};
}

void setString(JSONNode *node, std::string_view text) {
    node->string = duplicateText(text);
    node->stringLength = text.size();
}

// Adds a node that owns nothing yet to the open container, and returns its place there. Or fails, and gives null.
JSONNode *addItem(SerializationContext *context, const char *key, JSONNode item) {
    auto *self = static_cast<JSONSerializationContext *>(context);
    // Checked before the key is copied, so a refused item leaves the tree as it was and nothing to
    // free.
    if (!Serialization_require(self, checkDestination(self, key))) {
        return nullptr;
    }
    // Items of an array carry no key, so one passed for them is ignored.
    if (self->currentKind != JSON_CONTAINER_ARRAY) {
        item.key = duplicateText(key);
        item.keyLength = strlen(key);
    }
    return JSONNode_appendSubitem(self->current, item);
}

// Opens a container and makes it the current one. The first becomes the root, whose key is ignored
// because nothing encloses it.
void begin(SerializationContext *context, const char *key, JSONContainerKind kind) {
    auto *self = static_cast<JSONSerializationContext *>(context);
    const JSONNodeType type = JSONSerialization_nodeType(kind);
    if (self->root == nullptr) {
        self->root = JSONNode_createContainer(type);
        self->current = self->root;
        self->currentKind = kind;
    } else if (self->current == nullptr) {
        Serialization_fail(self, SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER);
    } else if (JSONNode *container = addItem(self, key, {.type = type, .count = 0})) {
        if (self->stackCount == self->stackAllocated) {
            resizeList(self->stack, ++self->stackAllocated);
        }
        // The parent is saved before `current` moves on. While a child is open nothing is appended
        // to its parent, so the list that holds the child is not resized under the pointer to it.
        self->stack[self->stackCount++] = {self->current, self->currentKind};
        self->current = container;
        self->currentKind = kind;
    }
}

void end(SerializationContext *context, JSONContainerKind kind) {
    auto *self = static_cast<JSONSerializationContext *>(context);
    if (self->current == nullptr) {
        Serialization_fail(self, SERIALIZATION_ERROR_TOO_MANY_ENDS);
    } else if (self->currentKind != kind) {
        Serialization_fail(self, SERIALIZATION_ERROR_MISMATCHED_END);
    } else if (self->stackCount == 0) {
        // An empty stack means that the root is closing. `root` stays set while `current` is null,
        // which is the state that requireDocument accepts and in which begin refuses another root.
        self->current = nullptr;
    } else {
        const auto &parent = self->stack[--self->stackCount];
        self->current = parent.container;
        self->currentKind = parent.kind;
    }
}

// Appends the names of the set bits to an empty array, lowest bit first: with the names A, B and
// C, the value 5 (binary 101) gives A and C.
int appendNamesOfSetBits(JSONNode *array, uint64_t value, const BitNames &names) {
    for (size_t bit = 0; bit < names.count; bit++) {
        const std::string_view name = names.names[bit];
        // Names are compared even for clear bits, so a repeated name is refused whatever the
        // value.
        if (std::count(names.names, names.names + bit, name) > 0) {
            return SERIALIZATION_ERROR_DUPLICATE_BIT_NAME;
        }
        if ((value >> bit & 1) != 0) {
            setString(JSONNode_appendSubitem(array, {.type = JSON_TYPE_STRING}), name);
        }
    }
    // Each named set bit added one item, so a shorter array means that a set bit lies past the
    // last name. With three names, 9 (binary 1001) has two set bits but gives one item.
    const auto setBitCount = static_cast<size_t>(std::popcount(value));
    return array->count < setBitCount ? SERIALIZATION_ERROR_UNNAMED_SET_BIT : SERIALIZATION_ERROR_OK;
}

} // namespace

JSONSerializationContext *JSONSerializationContext_create() {
    return createObject(JSONSerializationContext_init);
}

bool JSONSerializationContext_init(JSONSerializationContext *self) {
    *self = {};
    // The base is set up first, so that the assignments below have the last word.
    SerializationContext_init(self);
    self->dispose = JSONSerializationContext_dispose;
    self->errorString = JSONSerialization_errorString;
    self->beginStructure = JSONSerializationContext_beginStructure;
    self->beginDictionary = JSONSerializationContext_beginDictionary;
    self->beginArray = JSONSerializationContext_beginArray;
    self->endStructure = JSONSerializationContext_endStructure;
    self->endDictionary = JSONSerializationContext_endDictionary;
    self->endArray = JSONSerializationContext_endArray;
    // The lambda's argument only carries a type: for each number type it returns the matching
    // instance of writeNumber.
    SerializationContext_setNumberOperations(
        self, []<typename Number>(Number) { return &JSONSerializationContext_writeNumber<Number>; });
    self->writeEnumeration = JSONSerializationContext_writeEnumeration;
    SerializationContext_setBitfieldOperations<JSONSerializationContext_writeBitfield>(self);
    self->writeString = JSONSerializationContext_writeString;
    self->writeBlob = JSONSerializationContext_writeBlob;
    self->ownsRoot = true;
    return true;
}

void JSONSerializationContext_dispose(TorvoObject *object) {
    auto *self = static_cast<JSONSerializationContext *>(object);
    // Once writeToJSONNode has handed the tree over, it belongs to that caller and must not be
    // disposed here as well.
    if (self->ownsRoot && self->root != nullptr) {
        JSONNode_dispose(self->root);
    }
    free(self->stack);
    SerializationContext_dispose(self);
}

char *JSONSerializationContext_writeToString(JSONSerializationContext *self, JSONTextLayout layout, size_t *outLength,
                                             JSONEmitFailure *outFailure) {
    if (!requireDocument(self, STRING_REFUSALS, outFailure)) {
        return nullptr;
    }
    return JSONEmitter_writeString(self->root, layout, outLength, outFailure);
}

bool JSONSerializationContext_writeToFile(JSONSerializationContext *self, JSONTextLayout layout, const char *filePath,
                                          JSONEmitFailure *outFailure) {
    return requireDocument(self, FILE_REFUSALS, outFailure) &&
           JSONEmitter_writeFile(self->root, layout, filePath, outFailure);
}

JSONNode *JSONSerializationContext_writeToJSONNode(JSONSerializationContext *self) {
    if (!requireDocument(self, {}, nullptr)) {
        return nullptr;
    }
    if (!self->ownsRoot) {
        return JSONNode_copy(self->root);
    }
    // Only the ownership changes. `root` keeps pointing at the tree, because later calls copy it
    // or write it out.
    self->ownsRoot = false;
    return self->root;
}

void JSONSerializationContext_beginStructure(SerializationContext *context, const char *key) {
    begin(context, key, JSON_CONTAINER_STRUCTURE);
}

void JSONSerializationContext_beginDictionary(SerializationContext *context, const char *key) {
    begin(context, key, JSON_CONTAINER_DICTIONARY);
}

void JSONSerializationContext_beginArray(SerializationContext *context, const char *key) {
    begin(context, key, JSON_CONTAINER_ARRAY);
}

void JSONSerializationContext_endStructure(SerializationContext *context) {
    end(context, JSON_CONTAINER_STRUCTURE);
}

void JSONSerializationContext_endDictionary(SerializationContext *context) {
    end(context, JSON_CONTAINER_DICTIONARY);
}

void JSONSerializationContext_endArray(SerializationContext *context) {
    end(context, JSON_CONTAINER_ARRAY);
}

// A 64-bit integer that JSONSerialization_travelsAsNumber turns down is written as a string of its
// decimal digits; other numbers are stored as a double.
template <typename Number>
void JSONSerializationContext_writeNumber(SerializationContext *context, const char *key, Number value) {
    if constexpr (Integer64<Number>) {
        if (!JSONSerialization_travelsAsNumber(value)) {
            char digits[DIGITS_SIZE] = {};
            // std::to_chars writes no terminator, so the zeroed array has to supply it.
            std::to_chars(digits, std::end(digits), value);
            JSONSerializationContext_writeString(context, key, digits);
            return;
        }
    }
    if constexpr (std::same_as<Number, bool>) {
        addItem(context, key, booleanNode(value));
    } else {
        addItem(context, key, numberNode(static_cast<double>(value)));
    }
}

template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, bool);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, int8_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, uint8_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, int16_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, uint16_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, int32_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, uint32_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, int64_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, uint64_t);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, float);
template void JSONSerializationContext_writeNumber(SerializationContext *, const char *, double);

void JSONSerializationContext_writeEnumeration(SerializationContext *context, const char *key, int value, ...) {
    auto *self = static_cast<JSONSerializationContext *>(context);
    va_list pairs;
    va_start(pairs, value);
    const EnumerationMatch match = Serialization_findEnumerationValue(value, pairs);
    va_end(pairs);
    // A missing container is reported ahead of a value without a name.
    if (Serialization_require(self, self->current == nullptr ? SERIALIZATION_ERROR_NO_OPEN_CONTAINER : match.status)) {
        JSONSerializationContext_writeString(self, key, match.name);
    }
}

void JSONSerializationContext_writeBitfield(SerializationContext *context, const char *key, uint64_t value,
                                            const BitNames &names) {
    // The array joins the tree before its bits are checked. If that check fails, the partly filled
    // array stays, but the status then keeps the document from being given out.
    if (JSONNode *array = addItem(context, key, {.type = JSON_TYPE_ARRAY, .count = 0})) {
        Serialization_require(context, appendNamesOfSetBits(array, value, names));
    }
}

void JSONSerializationContext_writeString(SerializationContext *context, const char *key, const char *string) {
    // This test precedes the one for the destination, so a null string gives this error even when
    // no container is open.
    if (string == nullptr) {
        Serialization_fail(context, SERIALIZATION_ERROR_INCORRECT_API_USAGE);
    } else if (JSONNode *item = addItem(context, key, {.type = JSON_TYPE_STRING})) {
        setString(item, string);
    }
}

void JSONSerializationContext_writeBlob(SerializationContext *context, const char *key, const void *bytes,
                                        size_t length) {
    if (JSONNode *item = addItem(context, key, {.type = JSON_TYPE_STRING, .string = nullptr})) {
        // The first pass has no buffer and only measures, so the text takes one allocation. Three
        // bytes make four characters, and the terminator brings the buffer to five.
        item->stringLength = encodeBase64(bytes, length, nullptr, 0);
        resizeList(item->string, item->stringLength + 1);
        encodeBase64(bytes, length, item->string, item->stringLength + 1);
    }
}
