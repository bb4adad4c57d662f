#pragma once

// What the atlas and the font share in producing quads.

#include "framework/platform/graphics/Vertices.h"

#include <GL/glew.h>

inline void setVertex(TexturedVertex &vertex, TexturedVertex corner, const ColorRGBA *) {
    vertex = corner;
}

inline void setVertex(ColoredTexturedVertex &vertex, TexturedVertex corner, const ColorRGBA *color) {
    vertex = {corner.x, corner.y, corner.s, corner.t, color->r, color->g, color->b, color->a};
}

// Two triangles for each of `quadCount` quads whose vertices follow one another from `baseIndex`.
// Writes nothing when `indexes` is null or `indexType` is not one of OpenGL's three.
void writeQuadIndexes(void *indexes, GLenum indexType, unsigned baseIndex, unsigned quadCount);

// Either count may be null.
void countQuads(unsigned quadCount, unsigned *ioVertexCount, unsigned *ioIndexCount);
