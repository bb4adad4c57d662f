#include "framework/core/json/JSONEmitter.h"

#include "framework/core/json/JSONString.h"
#include "framework/core/object/AutoFreePool.h"
#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/MemoryIO.h"
#include "framework/core/utilities/SafeStrings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr size_t NUMBER_TEXT_SIZE = 32;
constexpr size_t DESCRIPTION_SIZE = 64;

struct OpenContainer {
    const JSONNode *node;
    size_t nextIndex;
};

struct Emitter {
    JSONTextLayout layout;
    JSONEmitFailure *outFailure;
    memwriteContext output;
    std::vector<OpenContainer> openContainers; // outermost first
};

// Always false.
bool fail(JSONEmitFailure *outFailure, const JSONNode &node, JSONEmitError code, const char *description) {
    if (outFailure != nullptr) {
        *outFailure = {&node, code, description};
    }
    return false;
}

void put(Emitter &emitter, std::string_view text) {
    if (!memwrite(&emitter.output, text.size(), text.data())) {
        abort(); // out of memory; a text with a gap must never pass for the whole
    }
}

// In the multi-line layout, a new line with a TAB for each open container.
void breakLine(Emitter &emitter) {
    if (emitter.layout == JSON_TEXT_LAYOUT_MULTILINE) {
        put(emitter, "\n");
        for (size_t depth = 0; depth < emitter.openContainers.size(); depth++) {
            put(emitter, "\t");
        }
    }
}

void putString(Emitter &emitter, const char *string, size_t length) {
    size_t escapedLength = 0;
    char *escaped = escapeJSONString(string, length, &escapedLength);
    put(emitter, "\"");
    put(emitter, {escaped, escapedLength});
    put(emitter, "\"");
    free(escaped);
}

void putNumber(Emitter &emitter, double number) {
    if (std::isinf(number)) {
        put(emitter, number > 0 ? "1e+999" : "-1e+999");
        return;
    }
    // NaN is not written as null, for whoever reads a number there would then give up on the whole document.
    char text[NUMBER_TEXT_SIZE];
    snprintf_safe(text, sizeof(text), "%.17g", std::isnan(number) ? 0.0 : number);
    put(emitter, text);
}

bool openContainer(Emitter &emitter, const JSONNode &node) {
    if (node.count != 0 && node.subitems == nullptr) {
        return fail(emitter.outFailure, node, JSON_EMIT_ERROR_NULL_SUBITEMS, "Null subitems with nonzero count");
    }
    put(emitter, node.type == JSON_TYPE_OBJECT ? "{" : "[");
    emitter.openContainers.push_back({&node, 0});
    return true;
}

void closeContainer(Emitter &emitter) {
    const JSONNode *node = emitter.openContainers.back().node;
    emitter.openContainers.pop_back();
    breakLine(emitter);
    put(emitter, node->type == JSON_TYPE_OBJECT ? "}" : "]");
}

bool emitKey(Emitter &emitter, const JSONNode &member) {
    if (member.key == nullptr) {
        return fail(emitter.outFailure, member, JSON_EMIT_ERROR_NULL_KEY, "Null key string");
    }
    putString(emitter, member.key, member.keyLength);
    put(emitter, emitter.layout == JSON_TEXT_LAYOUT_COMPACT ? ":" : ": ");
    return true;
}

bool emitValue(Emitter &emitter, const JSONNode &node) {
    switch (node.type) {
    case JSON_TYPE_OBJECT:
    case JSON_TYPE_ARRAY:
        return openContainer(emitter, node);
    case JSON_TYPE_STRING:
        if (node.string == nullptr) {
            return fail(emitter.outFailure, node, JSON_EMIT_ERROR_NULL_STRING, "Null value string");
        }
        putString(emitter, node.string, node.stringLength);
        return true;
    case JSON_TYPE_NUMBER:
        putNumber(emitter, node.number);
        return true;
    case JSON_TYPE_BOOLEAN:
        put(emitter, node.boolean ? "true" : "false");
        return true;
    case JSON_TYPE_NULL:
        put(emitter, "null");
        return true;
    }
    return fail(emitter.outFailure, node, JSON_EMIT_ERROR_INVALID_NODE_TYPE, "Invalid node type");
}

bool emitItem(Emitter &emitter, const JSONNode &container, size_t index) {
    if (index > 0) {
        put(emitter, emitter.layout == JSON_TEXT_LAYOUT_SINGLE_LINE ? ", " : ",");
    }
    breakLine(emitter);
    const JSONNode &item = container.subitems[index];
    return (container.type == JSON_TYPE_ARRAY || emitKey(emitter, item)) && emitValue(emitter, item);
}

bool emitDocument(Emitter &emitter, const JSONNode &root) {
    if (!JSONNode_isContainer(&root)) {
        return fail(emitter.outFailure, root, JSON_EMIT_ERROR_INVALID_NODE_TYPE, "Invalid root node type");
    }
    if (!openContainer(emitter, root)) {
        return false;
    }
    while (!emitter.openContainers.empty()) {
        OpenContainer &current = emitter.openContainers.back();
        if (current.nextIndex == current.node->count) {
            closeContainer(emitter);
        } else if (!emitItem(emitter, *current.node, current.nextIndex++)) {
            return false;
        }
    }
    return true;
}

const char *describeWriteError(int error) {
    auto *description = static_cast<char *>(AutoFreePool_add(malloc(DESCRIPTION_SIZE)));
    snprintf_safe(description, DESCRIPTION_SIZE, "writeFileSimple failed with errno %d", error);
    return description;
}

} // namespace

char *JSONEmitter_writeString(const JSONNode *root, JSONTextLayout layout, size_t *outLength,
                              JSONEmitFailure *outFailure) {
    Emitter emitter = {layout, outFailure, memwriteContextInit(malloc(1), 0, 1, true)};
    if (!emitDocument(emitter, *root)) {
        free(emitter.output.data);
        return nullptr;
    }
    if (outLength != nullptr) {
        *outLength = emitter.output.length;
    }
    put(emitter, {"\0", 1});
    return static_cast<char *>(emitter.output.data);
}

bool JSONEmitter_writeFile(const JSONNode *root, JSONTextLayout layout, const char *filePath,
                           JSONEmitFailure *outFailure) {
    size_t length = 0;
    char *text = JSONEmitter_writeString(root, layout, &length, outFailure);
    if (text == nullptr) {
        return false;
    }
    const bool written = writeFileSimple(filePath, text, length);
    if (!written && outFailure != nullptr) {
        *outFailure = {root, JSON_EMIT_ERROR_WRITE_FAILED, describeWriteError(errno)};
    }
    free(text);
    return written;
}
