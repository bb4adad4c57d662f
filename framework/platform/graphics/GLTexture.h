#pragma once

#include "framework/core/object/TorvoObject.h"

#include <GL/glew.h>
#include <cstdint>

struct DeserializationContext;
struct SerializationContext;

// What activating a texture does to the blend state. Deactivating a transparent one turns blending off again.
enum AutoBlendMode : int {
    AUTO_BLEND_MODE_NONE,
    AUTO_BLEND_MODE_OPAQUE,
    AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED,
    AUTO_BLEND_MODE_TRANSPARENT_PREMULTIPLIED
};

// A 2D texture and the settings it is made with. Creating, reading, writing and disposing one that was never given an
// image need no OpenGL context; everything else belongs on the main thread, with the context current.
struct GLTexture : TorvoObject {
    bool imageNameOwned;
    char *imageName;    // the resource that holds its pixels; null unless it was read from metadata
    GLuint textureName; // 0 until the first setImage
    uint32_t pixelWidth;
    uint32_t pixelHeight;
    GLenum bitmapDataFormat; // of the pixels given, and of those stored
    GLenum bitmapDataType;
    GLenum minFilter;
    GLenum magFilter;
    GLenum wrapS;
    GLenum wrapT;
    AutoBlendMode autoBlendMode;
    bool autoMipmap;
    bool anisotropicFilter;

    void (*setImage)(GLTexture *self, GLint mipLevel, uint32_t width, uint32_t height, uint32_t bytesPerRow,
                     const void *pixels);
    void (*updateImage)(GLTexture *self, GLint mipLevel, GLint x, GLint y, GLsizei width, GLsizei height,
                        uint32_t bytesPerRow, const void *pixels);
    void (*updateTexParams)(GLTexture *self);
    void (*activate)(GLTexture *self);
    void (*deactivate)(GLTexture *self);
};

GLTexture *GLTexture_create(GLenum bitmapDataFormat, GLenum bitmapDataType, GLenum minFilter, GLenum magFilter,
                            GLenum wrapS, GLenum wrapT, AutoBlendMode autoBlendMode, bool autoMipmap,
                            bool anisotropicFilter);
bool GLTexture_init(GLTexture *self, GLenum bitmapDataFormat, GLenum bitmapDataType, GLenum minFilter, GLenum magFilter,
                    GLenum wrapS, GLenum wrapT, AutoBlendMode autoBlendMode, bool autoMipmap, bool anisotropicFilter);
void GLTexture_dispose(TorvoObject *object);

// The "gltexture" metadata. A read that fails gives null or false, and leaves the caller's storage as it was.
GLTexture *GLTexture_deserialize(DeserializationContext *context);
bool GLTexture_loadSerializedData(GLTexture *self, DeserializationContext *context);
void GLTexture_serialize(const GLTexture *self, SerializationContext *context);

// Rows may be padded to a multiple of 2 or 4 bytes, but no further. Both leave no texture bound.
void GLTexture_setImage(GLTexture *self, GLint mipLevel, uint32_t width, uint32_t height, uint32_t bytesPerRow,
                        const void *pixels);
void GLTexture_updateImage(GLTexture *self, GLint mipLevel, GLint x, GLint y, GLsizei width, GLsizei height,
                           uint32_t bytesPerRow, const void *pixels);

// Applies changed filter, wrap and anisotropy members to an uploaded texture, and leaves it bound.
void GLTexture_updateTexParams(GLTexture *self);

void GLTexture_activate(GLTexture *self);
void GLTexture_deactivate(GLTexture *self);
