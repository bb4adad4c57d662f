/*
 * Decodes PNG data into bitmap images and encodes them again, changing the pixel layout on
 * request. Each direction fills a Work, runs its libpng calls inside attempt, and then releases
 * libpng's structures and the row list whether or not the calls finished. When decoding, libpng
 * converts the pixels as it reads; when encoding, a converted copy is made first if the layouts
 * differ. Errors, including those in the memory callbacks, go through png_error, which jumps back
 * to attempt and does not return. The file functions wrap the memory ones.
 */
#include "framework/platform/graphics/PNGImageIO.h"

#include "framework/core/utilities/FileIO.h"
#include "framework/core/utilities/MemoryIO.h"

#include <csetjmp>
#include <cstdlib>

namespace {

constexpr int SIGNATURE_LENGTH = 8;
constexpr int BITS_PER_CHANNEL = 8;
constexpr unsigned char OPAQUE_ALPHA = 0xFF;
constexpr double GAMMA_ONE = 100000.0; // libpng takes values this large as fixed point
// Given for red and for green; libpng leaves the rest to blue.
constexpr double GRAY_WEIGHT = 1.0f / 3.0f;
constexpr char OUT_OF_MEMORY[] = "Not enough memory for the image.";

// What one call holds. libpng reports errors by longjmp, so this lives in the frame above the one that it jumps to.
struct Work {
    png_structp png;
    png_infop info;
    // Released by the function that owns the Work, unless a successful decode hands it to the
    // caller.
    BitmapImage *image; // the one decoded, or a converted copy of the one to encode
    // Only the list is allocated; its pointers lead into an image's pixels.
    png_bytepp rows;
};

// Relies on the four layouts being consecutive in the enum, with RGBA8 first and GRAY8 last.
bool isLayout(ImagePixelFormat format) {
    return format >= IMAGE_PIXEL_FORMAT_RGBA8 && format <= IMAGE_PIXEL_FORMAT_GRAY8;
}

bool isRequest(ImagePixelFormat format) {
    return format == IMAGE_PIXEL_FORMAT_FROM_FILE || isLayout(format);
}

bool hasColor(ImagePixelFormat format) {
    return format == IMAGE_PIXEL_FORMAT_RGBA8 || format == IMAGE_PIXEL_FORMAT_RGB8;
}

bool hasAlpha(ImagePixelFormat format) {
    return format == IMAGE_PIXEL_FORMAT_RGBA8 || format == IMAGE_PIXEL_FORMAT_GRAY_ALPHA8;
}

ImagePixelFormat layoutWith(bool color, bool alpha) {
    if (color) {
        return alpha ? IMAGE_PIXEL_FORMAT_RGBA8 : IMAGE_PIXEL_FORMAT_RGB8;
    }
    return alpha ? IMAGE_PIXEL_FORMAT_GRAY_ALPHA8 : IMAGE_PIXEL_FORMAT_GRAY8;
}

// PNG builds its color types from these bits: gray is 0, RGB 2, gray with alpha 4 and RGBA 6.
int colorTypeOf(ImagePixelFormat format) {
    return (hasColor(format) ? PNG_COLOR_MASK_COLOR : 0) | (hasAlpha(format) ? PNG_COLOR_MASK_ALPHA : 0);
}

unsigned char *rowOf(const BitmapImage *image, uint32_t y) {
    // Widening `y` first makes the multiplication use size_t instead of 32 bits.
    return image->pixels + size_t{y} * image->bytesPerRow;
}

// Makes an image of the size that the header states. libpng's limit on the width keeps a row's length within 32 bits.
void allocateImage(Work &work, ImagePixelFormat format) {
    uint32_t width = png_get_image_width(work.png, work.info);
    uint32_t height = png_get_image_height(work.png, work.info);
    work.image = BitmapImage_create(format, width, height, width * bytesPerPixel(format));
    if (work.image == nullptr) {
        png_error(work.png, OUT_OF_MEMORY);
    }
}

// Lists the image's rows in the file's order.
void listRows(Work &work, const BitmapImage *image, bool flipVertical) {
    // Stored in `work` at once, so that it is still freed if a later step jumps out.
    work.rows = static_cast<png_bytepp>(calloc(image->height, sizeof(png_bytep)));
    if (work.rows == nullptr) {
        png_error(work.png, OUT_OF_MEMORY);
    }
    for (uint32_t y = 0; y < image->height; y++) {
        // Flipped at a height of 3, file row 0 is image row 2 and file row 2 is image row 0.
        work.rows[y] = rowOf(image, flipVertical ? image->height - 1 - y : y);
    }
}

// Asks for one byte in each channel, whatever the file holds, and gives the layout that results.
ImagePixelFormat expandToBytes(png_structp png, png_infop info) {
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    // A tRNS chunk gives transparency to files without an alpha channel. It is still read although
    // readImage skips other optional chunks.
    bool hasTransparentColor = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // Palettes become RGB at any bit depth. Among the other types only gray can have fewer than 8
    // bits, so the second branch need not check the color type.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    } else if (bitDepth < BITS_PER_CHANNEL) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (hasTransparentColor) {
        png_set_tRNS_to_alpha(png);
    }
    // Keeps the high byte of each sample: 0xABCD becomes 0xAB.
    if (bitDepth > BITS_PER_CHANNEL) {
        png_set_strip_16(png);
    }
    png_set_gamma(png, GAMMA_ONE, GAMMA_ONE); // the stored values, whatever gamma the file claims
    // The palette type includes the color bit, so it counts as color here, matching its expansion
    // to RGB.
    return layoutWith((colorType & PNG_COLOR_MASK_COLOR) != 0,
                      (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparentColor);
}

// Alpha and color are settled independently: GRAY8 to RGBA8 takes one call from each half, and
// equal layouts take none.
void requestLayout(png_structp png, ImagePixelFormat from, ImagePixelFormat to) {
    if (hasAlpha(to) && !hasAlpha(from)) {
        png_set_add_alpha(png, OPAQUE_ALPHA, PNG_FILLER_AFTER);
    } else if (hasAlpha(from) && !hasAlpha(to)) {
        png_set_strip_alpha(png);
    }
    if (hasColor(to) && !hasColor(from)) {
        png_set_gray_to_rgb(png);
    } else if (hasColor(from) && !hasColor(to)) {
        png_set_rgb_to_gray(png, PNG_ERROR_ACTION_NONE, GRAY_WEIGHT, GRAY_WEIGHT);
    }
}

void readImage(Work &work, ImagePixelFormat request, bool flipVertical) {
    // Skips every chunk that the pixels do not need: libpng would take as much memory as a damaged one claims.
    png_set_keep_unknown_chunks(work.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(work.png, work.info);
    ImagePixelFormat stored = expandToBytes(work.png, work.info);
    ImagePixelFormat format = request == IMAGE_PIXEL_FORMAT_FROM_FILE ? stored : request;
    requestLayout(work.png, stored, format);
    int passCount = png_set_interlace_handling(work.png);
    // Applies the transformations requested above, so they and the interlace handling must come
    // before it, and the row length is final only after it.
    png_read_update_info(work.png, work.info);

    allocateImage(work, format);
    // libpng writes this many bytes into each row, so a longer row would run past the image's.
    if (png_get_rowbytes(work.png, work.info) != work.image->bytesPerRow) {
        png_error(work.png, "The rows do not have the requested layout.");
    }
    listRows(work, work.image, flipVertical);
    // An interlaced file takes seven passes over the same rows, each adding pixels; any other
    // takes one.
    for (int pass = 0; pass < passCount; pass++) {
        png_read_rows(work.png, work.rows, nullptr, work.image->height);
    }
    // Reads on to the end chunk, so data cut off after the pixels also fails.
    png_read_end(work.png, nullptr);
}

// A gray source counts as equal red, green and blue, so averaging returns it unchanged. Color to
// gray takes the truncated mean: 10, 20 and 31 give 61 / 3 = 20. Alpha is the last byte of a
// pixel.
void convertPixel(const unsigned char *source, ImagePixelFormat from, unsigned char *target, ImagePixelFormat to) {
    unsigned char red = source[0];
    unsigned char green = hasColor(from) ? source[1] : red;
    unsigned char blue = hasColor(from) ? source[2] : red;
    if (hasColor(to)) {
        target[0] = red;
        target[1] = green;
        target[2] = blue;
    } else {
        target[0] = static_cast<unsigned char>((red + green + blue) / 3);
    }
    if (hasAlpha(to)) {
        target[bytesPerPixel(to) - 1] = hasAlpha(from) ? source[bytesPerPixel(from) - 1] : OPAQUE_ALPHA;
    }
}

void convertImage(const BitmapImage *source, BitmapImage *target) {
    ImagePixelFormat from = source->pixelFormat;
    ImagePixelFormat to = target->pixelFormat;
    for (uint32_t y = 0; y < source->height; y++) {
        for (size_t x = 0; x < source->width; x++) {
            convertPixel(rowOf(source, y) + x * bytesPerPixel(from), from, rowOf(target, y) + x * bytesPerPixel(to),
                         to);
        }
    }
}

void writeImage(Work &work, const BitmapImage *image, ImagePixelFormat request, bool flipVertical) {
    ImagePixelFormat format = request == IMAGE_PIXEL_FORMAT_FROM_FILE ? image->pixelFormat : request;
    // Must precede allocateImage, which takes the size of the copy from this header.
    png_set_IHDR(work.png, work.info, image->width, image->height, BITS_PER_CHANNEL, colorTypeOf(format),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (format != image->pixelFormat) {
        allocateImage(work, format);
        convertImage(image, work.image);
        image = work.image;
    }
    listRows(work, image, flipVertical);
    // libpng only borrows the list, so freeing it stays with the caller of attempt.
    png_set_rows(work.png, work.info, work.rows);
    png_write_png(work.png, work.info, PNG_TRANSFORM_IDENTITY, nullptr);
}

// Runs `steps`, and tells whether libpng let them finish. They must hold nothing that has a destructor.
template <typename Steps>
bool attempt(const Work &work, Steps steps) {
    // png_create_info_struct gives null for a null `png`, so this covers a failure to create
    // either structure.
    if (work.info == nullptr) {
        return false;
    }
    // Gives 0 at first and nonzero when png_error jumps back. The jump needs this frame to be
    // active still, so `steps` has to run inside this function.
    if (setjmp(png_jmpbuf(work.png)) != 0) {
        return false;
    }
    steps();
    return true;
}

} // namespace

BitmapImage *PNGImageIO_loadPNGData(const void *data, size_t length, ImagePixelFormat format, bool flipVertical) {
    memreadContext input = memreadContextInit(data, length);
    png_byte signature[SIGNATURE_LENGTH];
    // The order matters: the signature is compared only once all 8 bytes have been read.
    if (!isRequest(format) || !memread(&input, SIGNATURE_LENGTH, signature) ||
        png_sig_cmp(signature, 0, SIGNATURE_LENGTH) != 0) {
        return nullptr;
    }

    Work work{};
    work.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    work.info = png_create_info_struct(work.png);
    bool decoded = attempt(work, [&] {
        png_set_read_fn(work.png, &input, pngReadFnMemread);
        // These bytes are already consumed from `input`, so libpng must not expect them again.
        png_set_sig_bytes(work.png, SIGNATURE_LENGTH);
        readImage(work, format, flipVertical);
    });
    png_destroy_read_struct(&work.png, &work.info, nullptr);
    free(work.rows);
    // A failure partway can leave an image with only some of its rows filled.
    if (!decoded) {
        disposeObject(work.image);
        return nullptr;
    }
    return work.image;
}

BitmapImage *PNGImageIO_loadPNGFile(const char *path, ImagePixelFormat format, bool flipVertical) {
    size_t length = 0;
    void *data = readFileSimple(path, &length);
    BitmapImage *image = PNGImageIO_loadPNGData(data, length, format, flipVertical);
    free(data);
    return image;
}

void *PNGImageIO_writePNGData(const BitmapImage *image, ImagePixelFormat outputFormat, bool flipVertical,
                              size_t *outLength) {
    if (!isLayout(image->pixelFormat) || !isRequest(outputFormat)) {
        return nullptr;
    }

    memwriteContext output = memwriteContextInit(nullptr, 0, 0, true);
    Work work{};
    work.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    work.info = png_create_info_struct(work.png);
    bool encoded = attempt(work, [&] {
        png_set_write_fn(work.png, &output, pngWriteFnMemwrite, pngFlushFnNoOp);
        writeImage(work, image, outputFormat, flipVertical);
    });
    png_destroy_write_struct(&work.png, &work.info);
    free(work.rows);
    // Only ever the converted copy; the caller's image is never stored in `work`.
    disposeObject(work.image);
    if (!encoded) {
        // May already hold the beginning of a file.
        free(output.data);
        return nullptr;
    }
    *outLength = output.length;
    return output.data;
}

bool PNGImageIO_writePNGFile(const BitmapImage *image, const char *path, ImagePixelFormat outputFormat,
                             bool flipVertical) {
    size_t length = 0;
    void *data = PNGImageIO_writePNGData(image, outputFormat, flipVertical, &length);
    // Nothing is written to `path` when encoding failed.
    bool written = data != nullptr && writeFileSimple(path, data, length);
    free(data);
    return written;
}

// libpng takes a return to mean that all `length` bytes arrived, so a short read must end in
// png_error.
void pngReadFnMemread(png_structp png, png_bytep destination, png_size_t length) {
    if (!memread(static_cast<memreadContext *>(png_get_io_ptr(png)), length, destination)) {
        png_error(png, "Failed to read bytes in pngReadFnMemread.");
    }
}

void pngWriteFnMemwrite(png_structp png, png_bytep data, png_size_t length) {
    if (!memwrite(static_cast<memwriteContext *>(png_get_io_ptr(png)), length, data)) {
        png_error(png, OUT_OF_MEMORY);
    }
}

// With a null flush function libpng would use its default, which treats the I/O pointer as a FILE.
void pngFlushFnNoOp(png_structp) {}
