#pragma once

#include "framework/core/json/JSONEmitter.h"
#include "framework/core/json/JSONParser.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

struct JSONNodeDisposer {
    void operator()(JSONNode *node) const { JSONNode_dispose(node); }
};

using JSONTree = std::unique_ptr<JSONNode, JSONNodeDisposer>;

// Takes over a text from malloc. Null gives "(null)".
inline std::string takeText(char *text, size_t length) {
    std::string result = text == nullptr ? "(null)" : std::string(text, length);
    free(text);
    return result;
}

// Parses a copy without a terminator, so that the sanitizer sees any read past the end.
inline JSONTree parse(std::string_view text, JSONParseFailure *outFailure = nullptr) {
    const auto bytes = std::make_unique<char[]>(text.size());
    return JSONTree(JSONParser_loadString(bytes.get(), text.copy(bytes.get(), text.size()), outFailure));
}

inline std::string emit(const JSONNode *root, JSONTextLayout layout = JSON_TEXT_LAYOUT_COMPACT) {
    size_t length = 0;
    char *text = root == nullptr ? nullptr : JSONEmitter_writeString(root, layout, &length, nullptr);
    return takeText(text, length);
}
