/*
 * Reads and writes through a cursor over a block of memory. Each call first checks that its bytes
 * fit between the position and the end, and moves the position only after that, so a refused call
 * leaves the cursor as it was. A writer that may grow enlarges its block at this check.
 */
#include "framework/core/utilities/MemoryIO.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t BUFFER_SIZE_MAX = PTRDIFF_MAX;

// Written without adding, since the sum could wrap.
bool fits(size_t position, size_t byteCount, size_t size) {
    return position <= size && byteCount <= size - position;
}

bool grow(memwriteContext *context, size_t neededSize) {
    size_t size = context->allocatedSize == 0 ? neededSize : context->allocatedSize;
    while (size < neededSize) {
        // Doubling cannot wrap, since the size is still below a need of at most PTRDIFF_MAX. From
        // 16 bytes, a need of 50 gives 32 and then 64.
        size = std::min(size * 2, BUFFER_SIZE_MAX);
    }
    void *grown = realloc(context->data, size);
    // The old block stays valid when realloc fails, so the context keeps it.
    if (grown == nullptr) {
        return false;
    }
    context->data = grown;
    context->allocatedSize = size;
    return true;
}

bool makeRoom(memwriteContext *context, size_t byteCount) {
    if (fits(context->position, byteCount, context->allocatedSize)) {
        return true;
    }
    // The second check must come before the sum, which could otherwise wrap.
    return context->realloc && fits(context->position, byteCount, BUFFER_SIZE_MAX) &&
           grow(context, context->position + byteCount);
}

} // namespace

memreadContext memreadContextInit(const void *data, size_t length) {
    return {data, length, 0};
}

bool memread(memreadContext *context, size_t byteCount, void *outData) {
    if (!fits(context->position, byteCount, context->length)) {
        return false;
    }
    if (outData != nullptr) {
        const char *source = static_cast<const char *>(context->data) + context->position;
        std::copy_n(source, byteCount, static_cast<char *>(outData));
    }
    context->position += byteCount;
    return true;
}

memwriteContext memwriteContextInit(void *data, size_t length, size_t allocatedSize, bool realloc) {
    return {data, length, allocatedSize, 0, realloc};
}

bool memwrite(memwriteContext *context, size_t byteCount, const void *inData) {
    if (!makeRoom(context, byteCount)) {
        return false;
    }
    // Taken after making room, because growing may move the block.
    char *destination = static_cast<char *>(context->data) + context->position;
    if (inData != nullptr) {
        std::copy_n(static_cast<const char *>(inData), byteCount, destination);
    } else {
        std::fill_n(destination, byteCount, 0);
    }
    context->position += byteCount;
    // Writing again at an earlier position does not shorten the contents.
    context->length = std::max(context->length, context->position);
    return true;
}
