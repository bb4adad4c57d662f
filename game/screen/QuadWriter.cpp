/*
 * Writes sprites and text as indexed quads and streams them through a pair of OpenGL buffers. The
 * writers append at their current counts and let the atlas or font code advance them. Between the
 * counting pass and the filling pass, QuadBuffers_map sizes the buffers and points the writer into
 * them; QuadBuffers_draw then unmaps and draws. A successful map must be followed by a draw, since
 * that is what unmaps and unbinds the buffers.
 */
#include "game/screen/QuadWriter.h"

#include "framework/platform/shell/GLGraphics.h"

#include <cstring>

namespace {

constexpr GLenum VERTEX_ARRAYS[] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY};

template <typename Element>
Element *mapBuffer(GLenum target, GLuint buffer, unsigned count) {
    glBindBufferARB(target, buffer);
    // Passing no data gives the buffer fresh storage, so the driver need not wait for an earlier
    // draw that still reads the old contents.
    glBufferDataARB(target, static_cast<GLsizeiptrARB>(count * sizeof(Element)), nullptr, GL_STREAM_DRAW);
    return static_cast<Element *>(glMapBufferARB(target, GL_WRITE_ONLY));
}

// While a buffer is bound, OpenGL reads array and index pointers as offsets into it, so a binding
// left behind would break drawing from ordinary memory.
void unbindBuffers() {
    glBindBufferARB(GL_ARRAY_BUFFER, 0);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// The pointers are byte offsets into the bound vertex buffer, which must therefore still be bound
// here.
void describeVertices() {
    constexpr GLsizei STRIDE = sizeof(ColoredTexturedVertex);
    glVertexPointer(2, GL_FLOAT, STRIDE, reinterpret_cast<void *>(offsetof(ColoredTexturedVertex, x)));
    glTexCoordPointer(2, GL_FLOAT, STRIDE, reinterpret_cast<void *>(offsetof(ColoredTexturedVertex, s)));
    glColorPointer(4, GL_FLOAT, STRIDE, reinterpret_cast<void *>(offsetof(ColoredTexturedVertex, r)));
}

} // namespace

// Atlases and fonts think of y as growing upward, so here their heights are negative.

void SpriteWriter::sprite(const char *key, PixelRect rect, ColorRGBA color) {
    // The quad starts at the bottom edge and extends by a negative height: a top of 100 and a
    // bottom of 132 give -32, which leads back up to 100.
    GLTextureAtlas_getVerticesWithColor(atlas, key, {rect.left, rect.bottom}, ANCHOR_BOTTOM_LEFT,
                                        {rect.right - rect.left, rect.top - rect.bottom}, &color, GL_UNSIGNED_SHORT,
                                        vertexCount, nextVertex(), nextIndex(), &vertexCount, &indexCount);
}

void TextWriter::text(const char *string, Point2D position, Point2D anchor, float size, ColorRGBA color) {
    GLBitmapFont_getStringVerticesWithColor(font, string, GLBITMAPFONT_USE_STRLEN, -size, position, anchor, &color,
                                            GL_UNSIGNED_SHORT, vertexCount, nextVertex(), nextIndex(), &vertexCount,
                                            &indexCount);
}

void TextWriter::menuItem(const char *string, float y, ColorRGBA color) {
    text(string, {FRAME_CENTER_X, y}, ANCHOR_CENTER, LARGE_TEXT, color);
}

// The font measures at size 1, so a measure of 4.5 at size 16 is 72 pixels.
float textWidth(const GLBitmapFont *font, const char *string, float size) {
    return GLBitmapFont_measureString(font, string, GLBITMAPFONT_USE_STRLEN) * size;
}

bool QuadBuffers_areSupported() {
    return strstr(GLGraphics_getString(GL_EXTENSIONS), "GL_ARB_vertex_buffer_object") != nullptr;
}

QuadBuffers QuadBuffers_generate() {
    QuadBuffers buffers;
    glGenBuffersARB(1, &buffers.vertexBuffer);
    glGenBuffersARB(1, &buffers.indexBuffer);
    return buffers;
}

void QuadBuffers_delete(QuadBuffers buffers) {
    glDeleteBuffersARB(1, &buffers.vertexBuffer);
    glDeleteBuffersARB(1, &buffers.indexBuffer);
}

bool QuadBuffers_map(QuadBuffers buffers, QuadWriter &writer) {
    if (writer.vertexCount == 0) {
        return false;
    }
    // Both counts are read before the assignment sets them back to zero, ready for the second
    // pass. Only the QuadWriter part is replaced, so a derived writer keeps its atlas or font.
    writer = {mapBuffer<ColoredTexturedVertex>(GL_ARRAY_BUFFER, buffers.vertexBuffer, writer.vertexCount),
              mapBuffer<GLushort>(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer, writer.indexCount)};
    if (writer.vertices == nullptr || writer.indexes == nullptr) {
        unbindBuffers(); // the next sizing unmaps the one that did map
        return false;
    }
    return true;
}

void QuadBuffers_draw(const QuadWriter &writer, GLTexture *texture) {
    // OpenGL may not draw from a buffer that is still mapped, so both are unmapped first.
    glUnmapBufferARB(GL_ARRAY_BUFFER);
    glUnmapBufferARB(GL_ELEMENT_ARRAY_BUFFER);
    for (GLenum array : VERTEX_ARRAYS) {
        glEnableClientState(array);
    }
    describeVertices();

    texture->activate(texture);
    // With the index buffer bound, the null pointer means its first byte.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(writer.indexCount), GL_UNSIGNED_SHORT, nullptr);
    texture->deactivate(texture);

    unbindBuffers();
    for (GLenum array : VERTEX_ARRAYS) {
        glDisableClientState(array);
    }
}
