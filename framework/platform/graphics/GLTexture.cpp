/*
 * Keeps a two-dimensional OpenGL texture together with its pixel format, sampling and blending
 * settings, and reads and writes those settings as metadata. Creating or loading one makes no
 * OpenGL call: the texture name stays 0 until GLTexture_setImage generates it and uploads pixels.
 * Until then, changes to the image or the parameters are ignored. Drawing goes between
 * GLTexture_activate and GLTexture_deactivate, which set and clear the binding and the blend
 * state.
 */
#include "framework/platform/graphics/GLTexture.h"

#include "framework/core/serialization/DeserializationContext.h"
#include "framework/core/serialization/SerializationContext.h"
#include "framework/platform/shell/GLGraphics.h"

#include <cstring>
#include <numeric>
#include <tuple>

namespace {

// The version that is written, and the highest that is accepted when reading.
constexpr uint16_t FORMAT_VERSION = 1;

// Levels of GLGraphics_getOpenGLAPIVersion.
constexpr unsigned LAST_API_WITH_MIPMAP_PARAMETER = 2;
constexpr unsigned API_WITHOUT_TEXTURE_SWITCH = 4;

// Each list is handed to a context as its (name, value) arguments.
// clang-format off
#define NAMED(value) #value, static_cast<int>(value)
// clang-format on
constexpr std::tuple DATA_FORMATS{NAMED(GL_ALPHA), NAMED(GL_LUMINANCE), NAMED(GL_LUMINANCE_ALPHA), NAMED(GL_RGB),
                                  NAMED(GL_RGBA)};
// The # operator keeps its operand from being expanded, so NAMED(GL_UNSIGNED_BYTE) gives the text
// "GL_UNSIGNED_BYTE" beside the number. These texts are what the metadata refers to, so changing
// one changes the format.
constexpr std::tuple DATA_TYPES{NAMED(GL_UNSIGNED_BYTE), NAMED(GL_UNSIGNED_SHORT_5_6_5),
                                NAMED(GL_UNSIGNED_SHORT_4_4_4_4), NAMED(GL_UNSIGNED_SHORT_5_5_5_1)};
constexpr std::tuple MIN_FILTERS{NAMED(GL_NEAREST),
                                 NAMED(GL_LINEAR),
                                 NAMED(GL_NEAREST_MIPMAP_NEAREST),
                                 NAMED(GL_LINEAR_MIPMAP_NEAREST),
                                 NAMED(GL_NEAREST_MIPMAP_LINEAR),
                                 NAMED(GL_LINEAR_MIPMAP_LINEAR)};
// Shorter than the list above because OpenGL accepts no mipmap filters for magnification.
constexpr std::tuple MAG_FILTERS{NAMED(GL_NEAREST), NAMED(GL_LINEAR)};
constexpr std::tuple WRAP_MODES{NAMED(GL_CLAMP_TO_EDGE), NAMED(GL_REPEAT)};
constexpr std::tuple BLEND_MODES{NAMED(AUTO_BLEND_MODE_NONE), NAMED(AUTO_BLEND_MODE_OPAQUE),
                                 NAMED(AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED),
                                 NAMED(AUTO_BLEND_MODE_TRANSPARENT_PREMULTIPLIED)};
#undef NAMED

// Unpacks the tuple into separate arguments with nullptr to close the list. MAG_FILTERS becomes
// "GL_NEAREST", its value, "GL_LINEAR", its value, nullptr.
int readChoice(DeserializationContext *context, const char *key, const auto &choices) {
    return std::apply([=](auto... pairs) { return context->readEnumeration(context, key, pairs..., nullptr); },
                      choices);
}

void writeChoice(SerializationContext *context, const char *key, int value, const auto &choices) {
    std::apply([=](auto... pairs) { context->writeEnumeration(context, key, value, pairs..., nullptr); }, choices);
}

// Parameters belong to the texture that is bound, so the binding comes first. The texture stays
// bound for the caller's further calls.
void bindWithParameters(const GLTexture *self) {
    glBindTexture(GL_TEXTURE_2D, self->textureName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, self->wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, self->wrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, self->magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, self->minFilter);
}

// Acts on the bound texture. A value of 1 means no anisotropy, so passing false undoes an earlier
// true.
void setAnisotropy(bool largest) {
    GLfloat anisotropy = 1.0f;
    if (largest) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    }
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

// OpenGL accepts alignments of 1, 2, 4 and 8, and the divisor shared with 4 is one of the first
// three: 15 bytes per row give 1, 10 give 2 and 16 give 4. OpenGL then works out the stride by
// rounding a row's pixel data up to that alignment. Rows may therefore be padded only that far:
// five RGB pixels take 15 bytes, and 16 per row matches.
void setUnpackAlignment(uint32_t bytesPerRow) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, std::gcd(bytesPerRow, 4U));
}

bool isTransparent(AutoBlendMode mode) {
    return mode == AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED || mode == AUTO_BLEND_MODE_TRANSPARENT_PREMULTIPLIED;
}

} // namespace

GLTexture *GLTexture_create(GLenum bitmapDataFormat, GLenum bitmapDataType, GLenum minFilter, GLenum magFilter,
                            GLenum wrapS, GLenum wrapT, AutoBlendMode autoBlendMode, bool autoMipmap,
                            bool anisotropicFilter) {
    return createObject(GLTexture_init, bitmapDataFormat, bitmapDataType, minFilter, magFilter, wrapS, wrapT,
                        autoBlendMode, autoMipmap, anisotropicFilter);
}

// Clears the whole object before anything is set, the base part included, so TorvoObject_init has
// to come after that. The zeros matter later: a texture name of 0 means nothing has been uploaded,
// and a null image name that is not owned means there is nothing to free.
bool GLTexture_init(GLTexture *self, GLenum bitmapDataFormat, GLenum bitmapDataType, GLenum minFilter, GLenum magFilter,
                    GLenum wrapS, GLenum wrapT, AutoBlendMode autoBlendMode, bool autoMipmap, bool anisotropicFilter) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = GLTexture_dispose;
    self->setImage = GLTexture_setImage;
    self->updateImage = GLTexture_updateImage;
    self->updateTexParams = GLTexture_updateTexParams;
    self->activate = GLTexture_activate;
    self->deactivate = GLTexture_deactivate;

    self->bitmapDataFormat = bitmapDataFormat;
    self->bitmapDataType = bitmapDataType;
    self->minFilter = minFilter;
    self->magFilter = magFilter;
    self->wrapS = wrapS;
    self->wrapT = wrapT;
    self->autoBlendMode = autoBlendMode;
    self->autoMipmap = autoMipmap;
    self->anisotropicFilter = anisotropicFilter;
    return true;
}

// A texture that never received an image has no OpenGL name, so disposing it makes no OpenGL call.
void GLTexture_dispose(TorvoObject *object) {
    auto *self = static_cast<GLTexture *>(object);
    if (self->imageNameOwned) {
        free(self->imageName);
    }
    if (self->textureName != 0) {
        glDeleteTextures(1, &self->textureName);
    }
    TorvoObject_dispose(self);
}

GLTexture *GLTexture_deserialize(DeserializationContext *context) {
    return createObject(GLTexture_loadSerializedData, context);
}

// Reads everything into locals and touches self only once the status is known to be good, so a
// failed load leaves nothing in it to release. The pixels are not part of the metadata and have to
// be supplied through GLTexture_setImage.
bool GLTexture_loadSerializedData(GLTexture *self, DeserializationContext *context) {
    context->beginStructure(context, "gltexture");
    uint16_t version = context->readUInt16(context, "format_version");
    // A newer version is refused before its other fields are read. If reading the version itself
    // failed, the number means nothing, so it is not compared.
    if (context->status == SERIALIZATION_ERROR_OK && version > FORMAT_VERSION) {
        return false;
    }
    const char *imageName = context->readString(context, "image_name");
    GLenum dataFormat = readChoice(context, "bitmap_data_format", DATA_FORMATS);
    GLenum dataType = readChoice(context, "bitmap_data_type", DATA_TYPES);
    GLenum minFilter = readChoice(context, "min_filter", MIN_FILTERS);
    GLenum magFilter = readChoice(context, "mag_filter", MAG_FILTERS);
    GLenum wrapS = readChoice(context, "wrap_s", WRAP_MODES);
    GLenum wrapT = readChoice(context, "wrap_t", WRAP_MODES);
    auto blendMode = static_cast<AutoBlendMode>(readChoice(context, "auto_blend_mode", BLEND_MODES));
    bool autoMipmap = context->readBoolean(context, "auto_mipmap");
    bool anisotropicFilter = context->readBoolean(context, "anisotropic_filter");
    context->endStructure(context);
    // One check stands for all the reads above, and comes before any of their results is used.
    if (context->status != SERIALIZATION_ERROR_OK) {
        return false;
    }

    GLTexture_init(self, dataFormat, dataType, minFilter, magFilter, wrapS, wrapT, blendMode, autoMipmap,
                   anisotropicFilter);
    // Has to follow GLTexture_init, which clears the image name. The copy belongs to the texture,
    // and the flag makes GLTexture_dispose free it.
    self->imageName = strdup(imageName);
    self->imageNameOwned = true;
    return true;
}

// Uses the same keys, order and lists of choices as GLTexture_loadSerializedData, so the two must
// change together. The size and the OpenGL name are left out.
void GLTexture_serialize(const GLTexture *self, SerializationContext *context) {
    context->beginStructure(context, "gltexture");
    context->writeUInt16(context, "format_version", FORMAT_VERSION);
    context->writeString(context, "image_name", self->imageName != nullptr ? self->imageName : "");
    writeChoice(context, "bitmap_data_format", self->bitmapDataFormat, DATA_FORMATS);
    writeChoice(context, "bitmap_data_type", self->bitmapDataType, DATA_TYPES);
    writeChoice(context, "min_filter", self->minFilter, MIN_FILTERS);
    writeChoice(context, "mag_filter", self->magFilter, MAG_FILTERS);
    writeChoice(context, "wrap_s", self->wrapS, WRAP_MODES);
    writeChoice(context, "wrap_t", self->wrapT, WRAP_MODES);
    writeChoice(context, "auto_blend_mode", self->autoBlendMode, BLEND_MODES);
    context->writeBoolean(context, "auto_mipmap", self->autoMipmap);
    context->writeBoolean(context, "anisotropic_filter", self->anisotropicFilter);
    context->endStructure(context);
}

// Later calls reuse the same OpenGL name and specify the level anew, so the size may change. Null
// pixels reserve storage without filling it, ready for GLTexture_updateImage.
void GLTexture_setImage(GLTexture *self, GLint mipLevel, uint32_t width, uint32_t height, uint32_t bytesPerRow,
                        const void *pixels) {
    if (self->textureName == 0) {
        glGenTextures(1, &self->textureName);
    }
    self->pixelWidth = width;
    self->pixelHeight = height;

    bindWithParameters(self);
    // A new texture already has an anisotropy of 1, so only the larger value needs setting.
    if (self->anisotropicFilter) {
        setAnisotropy(true);
    }
    setUnpackAlignment(bytesPerRow);
    // The parameter acts at the moment the base level is specified, so it has to be set before
    // glTexImage2D.
    if (self->autoMipmap && GLGraphics_getOpenGLAPIVersion() <= LAST_API_WITH_MIPMAP_PARAMETER) {
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    }
    // The same format serves as the internal format and as the layout of the pixels, so OpenGL
    // converts between no differing sets of channels.
    glTexImage2D(GL_TEXTURE_2D, mipLevel, self->bitmapDataFormat, width, height, 0, self->bitmapDataFormat,
                 self->bitmapDataType, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Replaces a rectangle of a level that GLTexture_setImage has already specified, and the rectangle
// must fit inside that level. The bytes per row are those of the pixels passed in, not of the
// whole texture.
void GLTexture_updateImage(GLTexture *self, GLint mipLevel, GLint x, GLint y, GLsizei width, GLsizei height,
                           uint32_t bytesPerRow, const void *pixels) {
    if (self->textureName == 0) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, self->textureName);
    setUnpackAlignment(bytesPerRow);
    glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, self->bitmapDataFormat, self->bitmapDataType, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Call it after changing the filter, wrap or anisotropy fields, which otherwise reach OpenGL only
// with the next GLTexture_setImage.
void GLTexture_updateTexParams(GLTexture *self) {
    if (self->textureName == 0) {
        return;
    }
    bindWithParameters(self);
    // Passed both ways, unlike in GLTexture_setImage, so that switching the filter off takes
    // effect on an existing texture.
    setAnisotropy(self->anisotropicFilter);
}

// AUTO_BLEND_MODE_NONE matches neither branch and leaves the blend state to the caller.
void GLTexture_activate(GLTexture *self) {
    if (isTransparent(self->autoBlendMode)) {
        bool premultiplied = self->autoBlendMode == AUTO_BLEND_MODE_TRANSPARENT_PREMULTIPLIED;
        glEnable(GL_BLEND);
        // Premultiplied colours already contain their alpha and must not be scaled by it again.
        // White at half alpha is stored as 0.5 when premultiplied and as 1 otherwise, and over a
        // background of 0.2 both give 0.5 + 0.2 * 0.5 = 0.6.
        glBlendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else if (self->autoBlendMode == AUTO_BLEND_MODE_OPAQUE) {
        glDisable(GL_BLEND);
    }
    if (GLGraphics_getOpenGLAPIVersion() != API_WITHOUT_TEXTURE_SWITCH) {
        glEnable(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, self->textureName);
}

// Looks at the blend mode again, so the mode must not change between the two calls. Blending ends
// up disabled after a transparent texture, even if it was enabled before GLTexture_activate.
void GLTexture_deactivate(GLTexture *self) {
    glBindTexture(GL_TEXTURE_2D, 0);
    if (GLGraphics_getOpenGLAPIVersion() != API_WITHOUT_TEXTURE_SWITCH) {
        glDisable(GL_TEXTURE_2D);
    }
    if (isTransparent(self->autoBlendMode)) {
        glDisable(GL_BLEND);
    }
}
