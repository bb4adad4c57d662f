#include "framework/core/json/JSONNode.h"

#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/GrowingList.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The trees come from files and may be nested a million deep, so the lists of subitems that remain to be visited
// wait here rather than on the call stack.
using PendingLists = std::vector<std::span<JSONNode>>;

// Gives a bytewise copy of a node parts of its own. Its new subitems are bytewise copies in their turn.
void unshareParts(JSONNode &node, PendingLists &pending) {
    if (node.key != nullptr) {
        node.key = duplicateItems(node.key, node.keyLength + 1);
    }
    if (JSONNode_isContainer(&node)) {
        node.subitems = duplicateItems(node.subitems, node.count);
        pending.push_back(JSONNode_subitems(&node));
    } else if (node.type == JSON_TYPE_STRING && node.string != nullptr) {
        node.string = duplicateItems(node.string, node.stringLength + 1);
    }
}

void releaseParts(JSONNode &node, PendingLists &pending) {
    free(node.key);
    if (JSONNode_isContainer(&node)) {
        pending.push_back(JSONNode_subitems(&node));
    } else if (node.type == JSON_TYPE_STRING) {
        free(node.string);
    }
}

// Visits the node and every node beneath it, parents first. `leave` gets each list of subitems once all of its items
// have been visited.
template <typename Leave>
void visitTree(JSONNode &node, void (*visit)(JSONNode &, PendingLists &), Leave leave) {
    PendingLists pending;
    visit(node, pending);
    while (!pending.empty()) {
        const std::span<JSONNode> items = pending.back();
        pending.pop_back();
        for (JSONNode &item : items) {
            visit(item, pending);
        }
        leave(items);
    }
}

} // namespace

JSONNode *JSONNode_createContainer(JSONNodeType type) {
    return duplicateRecord(JSONNode{.type = type, .count = 0});
}

JSONNode *JSONNode_appendSubitem(JSONNode *container, const JSONNode &item) {
    // A node has no field for its spare room, so the room is always the next power of two. Growing by one record
    // would make a long array cost quadratic time wherever realloc copies.
    size_t room = container->count == 0 ? 0 : std::bit_ceil(container->count);
    return &appendToList(container->subitems, container->count, room, item);
}

ptrdiff_t JSONNode_subitemIndexForKey(const JSONNode *node, const char *key, size_t keyLength) {
    if (node->type != JSON_TYPE_OBJECT) {
        return -1;
    }
    const std::string_view wanted(key, keyLength == SIZE_MAX ? strlen(key) : keyLength);
    for (const JSONNode &member : JSONNode_subitems(node)) {
        if (std::string_view(member.key, member.keyLength) == wanted) {
            return &member - node->subitems;
        }
    }
    return -1;
}

JSONNode *JSONNode_copy(const JSONNode *node) {
    JSONNode *copy = duplicateRecord(*node);
    JSONNode_copyContents(node, copy);
    return copy;
}

void JSONNode_copyContents(const JSONNode *source, JSONNode *destination) {
    *destination = *source;
    visitTree(*destination, unshareParts, [](std::span<JSONNode>) {});
}

void JSONNode_dispose(JSONNode *node) {
    JSONNode_disposeContents(node);
    free(node);
}

void JSONNode_disposeContents(JSONNode *node) {
    visitTree(*node, releaseParts, [](std::span<JSONNode> items) { free(items.data()); });
}
