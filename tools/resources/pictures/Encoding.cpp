/*
 * Turns pictures and their metadata into the bytes of files. PNG data comes from the framework, an
 * icon is put together here byte by byte, and metadata is made by filling a framework object and
 * serializing it to JSON. Scope guards release the buffers and objects, and a null buffer becomes
 * an empty string, which callers take as failure.
 */
#include "tools/resources/pictures/Encoding.h"

#include "framework/core/json/JSONSerializationContext.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/graphics/PNGImageIO.h"

namespace {

constexpr int BITS_PER_PIXEL = 8 * sizeof(Color);

// Takes over a buffer that free() can release. The guard runs after the result is copied, and the
// null test matters because a string cannot be built from a null pointer.
std::string takeBytes(void *allocation, size_t length) {
    ScopeGuard freer([&] { free(allocation); });
    return allocation == nullptr ? std::string() : std::string(static_cast<const char *>(allocation), length);
}

// Disposes the object too.
template <typename Class>
std::string takeMetadata(Class *object, void (*serialize)(const Class *, SerializationContext *)) {
    // Guards run in reverse order once the result is made, so the context goes first and the
    // object last.
    ScopeGuard objectDisposer([&] { disposeObject(object); });
    JSONSerializationContext *context = JSONSerializationContext_create();
    ScopeGuard contextDisposer([&] { disposeObject(context); });
    serialize(object, context);
    size_t length = 0;
    char *text = JSONSerializationContext_writeToString(context, JSON_TEXT_LAYOUT_MULTILINE, &length, nullptr);
    return takeBytes(text, length);
}

// Lowest byte first.
template <typename Field>
void append(std::string &bytes, size_t value) {
    // Shifting makes the order independent of the machine: 0x0102 as uint16_t adds 02, then 01.
    // Bits beyond the field are dropped.
    for (size_t index = 0; index < sizeof(Field); index++) {
        bytes += static_cast<char>(value >> (8 * index));
    }
}

// An icon's bitmap: a header, the colors from the bottom row up, and a mask, which is left clear since there is alpha.
std::string encodeIconBitmap(const Picture &picture) {
    constexpr size_t HEADER_SIZE = 40;
    std::string bytes;
    append<uint32_t>(bytes, HEADER_SIZE);
    append<uint32_t>(bytes, picture.width);
    append<uint32_t>(bytes, picture.height + picture.height); // of the colors and the mask
    append<uint16_t>(bytes, 1);                               // plane
    append<uint16_t>(bytes, BITS_PER_PIXEL);
    // The fields above take 4 + 4 + 4 + 2 + 2 = 16 bytes, and this fills the other 24 of the
    // header with zeros.
    bytes.resize(HEADER_SIZE);
    for (int y = picture.height - 1; y >= 0; y--) {
        for (int x = 0; x < picture.width; x++) {
            Color color = picture.at(x, y);
            for (uint8_t channel : {color.blue, color.green, color.red, color.alpha}) {
                append<uint8_t>(bytes, channel);
            }
        }
    }
    // The mask has one bit for each pixel, and its rows are padded to 32 bits. A width of 24 gives
    // 55 / 32 = 1 word, or 4 bytes, and 48 gives 79 / 32 = 2 words, or 8 bytes.
    size_t maskRowSize = (picture.width + 31) / 32 * sizeof(uint32_t);
    return bytes.append(maskRowSize * picture.height, '\0');
}

} // namespace

std::string encodePNG(const Picture &picture) {
    BitmapImage *image = BitmapImage_createWithPixels(IMAGE_PIXEL_FORMAT_RGBA8, picture.width, picture.height,
                                                      picture.width * uint32_t{sizeof(Color)}, picture.pixels.data());
    ScopeGuard disposer([&] { disposeObject(image); });
    size_t length = 0;
    void *bytes = PNGImageIO_writePNGData(image, IMAGE_PIXEL_FORMAT_RGBA8, false, &length);
    return takeBytes(bytes, length);
}

std::string encodeIcon(std::span<const Picture> pictures) {
    constexpr size_t HEADER_SIZE = 6;
    constexpr size_t ENTRY_SIZE = 16;
    constexpr int LARGEST_BITMAP = 64; // Windows before Vista reads no PNG images, and shows no larger icons
    std::string directory;
    std::string images;
    append<uint16_t>(directory, 0);
    append<uint16_t>(directory, 1); // an icon, not a cursor
    append<uint16_t>(directory, pictures.size());
    for (const Picture &picture : pictures) {
        std::string image = picture.width <= LARGEST_BITMAP ? encodeIconBitmap(picture) : encodePNG(picture);
        // One failure empties the whole icon, since the directory has already promised an image
        // for each picture.
        if (image.empty()) {
            return {};
        }
        append<uint8_t>(directory, picture.width); // 256 is written as 0
        append<uint8_t>(directory, picture.height);
        append<uint16_t>(directory, 0); // no palette
        append<uint16_t>(directory, 1); // plane
        append<uint16_t>(directory, BITS_PER_PIXEL);
        append<uint32_t>(directory, image.size());
        // The offset counts from the start of the file, past the whole directory and the images
        // before this one. With 7 pictures the first is at 6 + 16 * 7 = 118. It must be written
        // before the image is appended.
        append<uint32_t>(directory, HEADER_SIZE + ENTRY_SIZE * pictures.size() + images.size());
        images += image;
    }
    return directory + images;
}

std::string encodeTexture(std::string imageName, GLenum filter) {
    GLTexture *texture = GLTexture_create(GL_RGBA, GL_UNSIGNED_BYTE, filter, filter, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE,
                                          AUTO_BLEND_MODE_TRANSPARENT_NONPREMULTIPLIED, false, false);
    // The texture only borrows the characters of the parameter, which outlives the serializing and
    // disposing in takeMetadata.
    texture->imageName = imageName.data();
    return takeMetadata(texture, GLTexture_serialize);
}

std::string encodeAtlas(std::string textureName, const Sheet &sheet) {
    GLTextureAtlas *atlas = GLTextureAtlas_create();
    atlas->textureName = textureName.data();
    for (const auto &[key, entry] : sheet.entries) {
        GLTextureAtlas_setEntry(atlas, key.c_str(), entry);
    }
    return takeMetadata(atlas, GLTextureAtlas_serialize);
}

std::string encodeFont(std::string atlasName,
                       std::span<const GLBitmapFontCharacter, GLBITMAPFONT_CHARACTER_COUNT> characters) {
    GLBitmapFont *font = GLBitmapFont_create(characters.data());
    font->atlasName = atlasName.data();
    return takeMetadata(font, GLBitmapFont_serialize);
}
