// Any bytes may stand in the preferences file. What parses must be emitted, in every layout, as a text that parses
// back equal, and what decodes as a data value must be saved as a text that parses back equal and decodes again.

#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/json/JSONSerializationContext.h"
#include "framework/core/serialization/DataValueEncoding.h"
#include "tests/framework/core/json/JSONTesting.h"

#include <bit>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition) {
        abort();
    }
}

bool haveEqualValues(const JSONNode &left, const JSONNode &right) {
    switch (left.type) {
    case JSON_TYPE_STRING:
        return std::string_view(left.string, left.stringLength) == std::string_view(right.string, right.stringLength);
    case JSON_TYPE_NUMBER:
        return std::bit_cast<uint64_t>(left.number) == std::bit_cast<uint64_t>(right.number);
    case JSON_TYPE_BOOLEAN:
        return left.boolean == right.boolean;
    case JSON_TYPE_NULL:
        return true;
    default:
        return left.count == right.count;
    }
}

void requireEqualTrees(const JSONNode *leftRoot, const JSONNode *rightRoot) {
    require(rightRoot != nullptr);
    std::vector<std::pair<const JSONNode *, const JSONNode *>> pending = {{leftRoot, rightRoot}};
    while (!pending.empty()) {
        const auto [left, right] = pending.back();
        pending.pop_back();
        require(std::string_view(left->key, left->keyLength) == std::string_view(right->key, right->keyLength));
        require(left->type == right->type && haveEqualValues(*left, *right));
        for (size_t index = 0; JSONNode_isContainer(left) && index < left->count; index++) {
            pending.emplace_back(&left->subitems[index], &right->subitems[index]);
        }
    }
}

// The document that the game would save after loading this one; null when it does not load.
JSONTree loadAndSave(const JSONNode *document) {
    JSONDeserializationContext *reader = JSONDeserializationContext_createWithJSONNode(document);
    DataValue value = DataValue_deserialize(reader);
    disposeObject(reader);
    if (value.type == DATA_TYPE_BOOLEAN) {
        return nullptr;
    }
    JSONSerializationContext *writer = JSONSerializationContext_create();
    DataValue_serialize(&value, writer);
    valueDispose(&value);
    JSONTree saved(JSONSerializationContext_writeToJSONNode(writer));
    disposeObject(writer);
    require(saved != nullptr);
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const JSONTree document = parse({reinterpret_cast<const char *>(data), size});
    if (document != nullptr) {
        for (auto layout : {JSON_TEXT_LAYOUT_COMPACT, JSON_TEXT_LAYOUT_SINGLE_LINE, JSON_TEXT_LAYOUT_MULTILINE}) {
            requireEqualTrees(document.get(), parse(emit(document.get(), layout)).get());
        }
    }
    // The game saves its preferences in the multi-line layout.
    if (const JSONTree saved = loadAndSave(document.get())) {
        const JSONTree reread = parse(emit(saved.get(), JSON_TEXT_LAYOUT_MULTILINE));
        requireEqualTrees(saved.get(), reread.get());
        require(loadAndSave(reread.get()) != nullptr);
    }
    return 0;
}
