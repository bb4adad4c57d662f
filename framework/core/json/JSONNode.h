#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum JSONNodeType : int32_t {
    JSON_TYPE_OBJECT,
    JSON_TYPE_ARRAY,
    JSON_TYPE_STRING,
    JSON_TYPE_NUMBER,
    JSON_TYPE_BOOLEAN,
    JSON_TYPE_NULL,
};

// One value of a JSON document. It owns its key, its string and its subitems, all from malloc. Keys and strings are
// unescaped and zero-terminated, but may hold zero bytes too.
struct JSONNode {
    JSONNodeType type;
    char *key; // null unless the node is a member of an object; two members may have the same key
    size_t keyLength;
    JSONNode *subitems; // of an object or array, in document order
    size_t stringLength;
    union {
        double number;
        bool boolean;
        char *string;
        size_t count; // of subitems
    };
};

inline bool JSONNode_isContainer(const JSONNode *node) {
    return node->type == JSON_TYPE_OBJECT || node->type == JSON_TYPE_ARRAY;
}

inline std::span<JSONNode> JSONNode_subitems(const JSONNode *container) {
    return {container->subitems, container->count};
}

// An empty object or array in a record of its own, to be freed with JSONNode_dispose.
JSONNode *JSONNode_createContainer(JSONNodeType type);

// Moves `item` to the end of a container that was filled by this function alone, and returns its place there.
// Pointers to the container's earlier items become invalid.
JSONNode *JSONNode_appendSubitem(JSONNode *container, const JSONNode &item);

// The index of an object's first member with the key, or -1. A keyLength of SIZE_MAX measures the key with strlen.
ptrdiff_t JSONNode_subitemIndexForKey(const JSONNode *node, const char *key, size_t keyLength);

// Copying and disposing take trees of any depth. The "Contents" forms leave the record itself to the caller.
JSONNode *JSONNode_copy(const JSONNode *node);
void JSONNode_copyContents(const JSONNode *source, JSONNode *destination);
void JSONNode_dispose(JSONNode *node);
void JSONNode_disposeContents(JSONNode *node);
