#pragma once

// Cursors for reading and writing memory as if it were a file. Their users keep them by value and may set `position`.

#include <cstddef>

struct memreadContext {
    const void *data; // not owned
    size_t length;
    size_t position;
};

struct memwriteContext {
    void *data;    // with `realloc`, from malloc and owned by the cursor's holder
    size_t length; // the furthest position written to
    size_t allocatedSize;
    size_t position;
    bool realloc; // whether the buffer may grow
};

memreadContext memreadContextInit(const void *data, size_t length);

// Null `outData` skips the bytes. A read past the end returns false and changes nothing.
bool memread(memreadContext *context, size_t byteCount, void *outData);

// No buffer, size 0 and `realloc` make a cursor that grows on demand.
memwriteContext memwriteContextInit(void *data, size_t length, size_t allocatedSize, bool realloc);

// Null `inData` writes zeros. A write for which there is no room returns false and changes nothing.
bool memwrite(memwriteContext *context, size_t byteCount, const void *inData);
