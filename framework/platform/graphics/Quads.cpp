/*
 * Writes the indexes that draw quads as pairs of triangles, in the caller's index type, and adds
 * up the vertices and indexes they take.
 */
#include "framework/platform/graphics/Quads.h"

namespace {

// Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
constexpr unsigned TRIANGLE_CORNERS[INDEXES_PER_QUAD] = {0, 1, 2, 2, 3, 0};

// With `baseIndex` 4, the second quad gets 8, 9, 10, 10, 11, 8. The highest index must fit
// `Index`, 255 for GLubyte, because the cast drops higher bits.
template <typename Index>
void writeIndexes(void *indexes, unsigned baseIndex, unsigned quadCount) {
    auto *next = static_cast<Index *>(indexes);
    for (unsigned quad = 0; quad < quadCount; quad++) {
        for (unsigned corner : TRIANGLE_CORNERS) {
            *next++ = static_cast<Index>(baseIndex + quad * VERTICES_PER_QUAD + corner);
        }
    }
}

} // namespace

void writeQuadIndexes(void *indexes, GLenum indexType, unsigned baseIndex, unsigned quadCount) {
    if (indexes == nullptr) {
        return;
    }
    if (indexType == GL_UNSIGNED_BYTE) {
        writeIndexes<GLubyte>(indexes, baseIndex, quadCount);
    } else if (indexType == GL_UNSIGNED_SHORT) {
        writeIndexes<GLushort>(indexes, baseIndex, quadCount);
    } else if (indexType == GL_UNSIGNED_INT) {
        writeIndexes<GLuint>(indexes, baseIndex, quadCount);
    }
}

void countQuads(unsigned quadCount, unsigned *ioVertexCount, unsigned *ioIndexCount) {
    if (ioVertexCount != nullptr) {
        *ioVertexCount += quadCount * VERTICES_PER_QUAD;
    }
    if (ioIndexCount != nullptr) {
        *ioIndexCount += quadCount * INDEXES_PER_QUAD;
    }
}
