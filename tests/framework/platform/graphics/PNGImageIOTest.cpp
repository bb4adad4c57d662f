/*
 * Decodes PNG files that the tests build themselves, and writes images out to read them back. A
 * Picture describes one kind of file and answers twice from the same samples: file() encodes them
 * with libpng, and colorAt() works out by plain arithmetic what a decoder should make of them.
 * expectDecodes compares the two pixel by pixel through inLayout, which reduces a colour to the
 * bytes of a pixel format. The encoding tests start from images with padded rows, and several
 * failure tests also compare the printed errors.
 */
#include "framework/platform/graphics/PNGImageIO.h"

#include "framework/core/utilities/MemoryIO.h"
#include "tests/support/Files.h"
#include "tests/support/Output.h"
#include "tests/support/Owned.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <vector>

// One test asks for terabytes, and must be refused as it would be without the sanitizer.
extern "C" const char *__asan_default_options();
// AddressSanitizer looks this function up by its plain C name when it starts. With the option set,
// an allocation that is too large returns null instead of ending the program.
extern "C" const char *__asan_default_options() {
    return "allocator_may_return_null=1";
}

namespace {

using Bytes = std::vector<unsigned char>;
using Color = std::array<int, 4>;

constexpr ImagePixelFormat FROM_FILE = IMAGE_PIXEL_FORMAT_FROM_FILE;
constexpr ImagePixelFormat RGBA = IMAGE_PIXEL_FORMAT_RGBA8;
constexpr ImagePixelFormat RGB = IMAGE_PIXEL_FORMAT_RGB8;
constexpr ImagePixelFormat GRAY_ALPHA = IMAGE_PIXEL_FORMAT_GRAY_ALPHA8;
constexpr ImagePixelFormat GRAY = IMAGE_PIXEL_FORMAT_GRAY8;

// Odd, and large enough for all seven interlace passes.
constexpr uint32_t WIDTH = 11;
// The second interlace pass begins at the fifth column and the third at the fifth row, so a
// smaller picture could leave passes empty. Eleven samples also leave the last byte partly filled
// at depths under 8: at depth 1, a row takes two bytes with five bits to spare.
constexpr uint32_t HEIGHT = 9;

// Gray is the plain mean, cut down to a whole number: 10, 20 and 31 give 61 / 3 = 20.
Bytes inLayout(Color color, ImagePixelFormat format) {
    auto [red, green, blue, alpha] = color;
    int gray = (red + green + blue) / 3;
    const std::vector<int> layouts[] = {{red, green, blue, alpha}, {red, green, blue}, {gray, alpha}, {gray}};
    // The format serves as the index, so the list above must keep the order of the enumeration,
    // and FROM_FILE must be resolved before the call.
    return {layouts[format].begin(), layouts[format].end()};
}

Bytes pixelAt(const Owned<BitmapImage> &image, uint32_t x, uint32_t y) {
    const unsigned char *pixel = image->pixels + y * image->bytesPerRow + x * bytesPerPixel(image->pixelFormat);
    return {pixel, pixel + bytesPerPixel(image->pixelFormat)};
}

// A picture in one of the forms that a PNG file can take. Its transparent colour is that of its first pixel.
struct Picture {
    int colorType;
    int bitDepth;
    bool interlaced;
    bool hasTRNS;

    bool isIndexed() const { return colorType == PNG_COLOR_TYPE_PALETTE; }
    // True for palettes as well, since libpng's palette type carries the colour bit. That is why
    // ownLayout gives them RGB, and why channelCount asks for a palette first.
    bool isColored() const { return (colorType & PNG_COLOR_MASK_COLOR) != 0; }
    bool hasAlphaChannel() const { return (colorType & PNG_COLOR_MASK_ALPHA) != 0; }
    int channelCount() const { return isIndexed() ? 1 : (isColored() ? 3 : 1) + (hasAlphaChannel() ? 1 : 0); }

    // A made-up value that fits the bit depth and is the same on every call, so that file() and
    // colorAt() agree. Each pixel has four numbers of its own, one per channel; the product wraps
    // at 32 bits and its top bits are kept. The first product is 0x9E3779B1, which gives 0x9E at
    // depth 8 and 1 at depth 1.
    png_uint_16 sample(uint32_t x, uint32_t y, int channel) const {
        return static_cast<png_uint_16>(((y * WIDTH + x) * 4 + channel + 1) * 2654435761U >> (32 - bitDepth));
    }

    static Color paletteEntry(int index) { return {index, 255 - index, index * 7 % 256, index * 40 % 256}; }

    ImagePixelFormat ownLayout() const {
        bool alpha = hasAlphaChannel() || hasTRNS;
        return isColored() ? (alpha ? RGBA : RGB) : (alpha ? GRAY_ALPHA : GRAY);
    }

    Color colorAt(uint32_t x, uint32_t y) const {
        if (isIndexed()) {
            Color entry = paletteEntry(sample(x, y, 0));
            return {entry[0], entry[1], entry[2], hasTRNS ? entry[3] : 255};
        }
        auto level = [&](int channel) {
            int value = sample(x, y, channel);
            // Sixteen bits keep their high byte. Lower depths are stretched to 255 without a
            // remainder: 2 at depth 2 is 2 * 255 / 3 = 170.
            return bitDepth == 16 ? value >> 8 : value * 255 / ((1 << bitDepth) - 1);
        };
        bool transparent = hasTRNS;
        for (int channel = 0; channel < channelCount(); channel++) {
            // Compared at full depth, as the key in the file is. Two 16 bit samples that share a
            // high byte look alike in eight bits, yet only the exact match is transparent.
            transparent &= sample(x, y, channel) == sample(0, 0, channel);
        }
        int alpha = hasAlphaChannel() ? level(channelCount() - 1) : (transparent ? 0 : 255);
        return {level(0), level(isColored() ? 1 : 0), level(isColored() ? 2 : 0), alpha};
    }

    void writePaletteAndTransparency(png_structp png, png_infop info) const {
        std::vector<png_color> palette;
        Bytes alphas;
        // The palette is filled for every value the depth allows, so no sample can point outside
        // it. For other types both lists stay empty.
        for (int index = 0; isIndexed() && index < 1 << bitDepth; index++) {
            Bytes entry = inLayout(paletteEntry(index), RGBA);
            palette.push_back({entry[0], entry[1], entry[2]});
            alphas.push_back(entry[3]);
        }
        if (isIndexed()) {
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        }
        // The order is index, red, green, blue, gray. libpng uses the gray or the three colours
        // according to the type, so the key may fill both.
        png_color_16 key = {0, sample(0, 0, 0), sample(0, 0, 1), sample(0, 0, 2), sample(0, 0, 0)};
        if (hasTRNS) {
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), isIndexed() ? nullptr : &key);
        }
    }

    Bytes row(uint32_t y) const {
        Bytes bytes;
        for (uint32_t x = 0; x < WIDTH; x++) {
            for (int channel = 0; channel < channelCount(); channel++) {
                // PNG puts the high byte of a 16 bit sample first. Samples below 8 bits take a
                // byte each here, and png_set_packing in file() squeezes them together.
                if (bitDepth == 16) {
                    bytes.push_back(static_cast<unsigned char>(sample(x, y, channel) >> 8));
                }
                bytes.push_back(static_cast<unsigned char>(sample(x, y, channel)));
            }
        }
        return bytes;
    }

    // Every file claims a gamma, which the decoder is to ignore.
    std::string file() const {
        return fileFrom([&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, WIDTH, HEIGHT, bitDepth, colorType, interlaced, 0, 0);
            png_set_gAMA(png, info, 0.45455);
            writePaletteAndTransparency(png, info);
            png_write_info(png, info);
            png_set_packing(png);
            // An interlaced file takes seven passes, any other takes one. libpng is given every
            // row in each pass and picks the pixels that belong to it.
            for (int pass = png_set_interlace_handling(png); pass > 0; pass--) {
                for (uint32_t y = 0; y < HEIGHT; y++) {
                    png_write_row(png, row(y).data());
                }
            }
            png_write_end(png, nullptr);
        });
    }

    template <typename Steps>
    static std::string fileFrom(Steps steps) {
        memwriteContext output = memwriteContextInit(nullptr, 0, 0, true);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(png, &output, pngWriteFnMemwrite, pngFlushFnNoOp);
        // The steps need not finish the file, which lets a test write one that breaks off early.
        steps(png, info);
        png_destroy_write_struct(&png, &info);
        std::string bytes(static_cast<char *>(output.data), output.length);
        free(output.data);
        return bytes;
    }
};

std::vector<Picture> everyKindOfPicture() {
    const std::pair<int, std::vector<int>> depths[] = {{PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},
                                                       {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
                                                       {PNG_COLOR_TYPE_RGB, {8, 16}},
                                                       {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
                                                       {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}}};
    std::vector<Picture> pictures;
    for (const auto &[colorType, bitDepths] : depths) {
        for (int bitDepth : bitDepths) {
            for (bool interlaced : {false, true}) {
                pictures.push_back({colorType, bitDepth, interlaced, false});
                // PNG allows no tRNS chunk next to an alpha channel. In all this makes 11 * 2 * 2
                // + 4 * 2 = 52 pictures.
                if (!pictures.back().hasAlphaChannel()) {
                    pictures.push_back({colorType, bitDepth, interlaced, true});
                }
            }
        }
    }
    return pictures;
}

Owned<BitmapImage> decode(const std::string &file, ImagePixelFormat format = FROM_FILE, bool flip = false) {
    return owned(PNGImageIO_loadPNGData(file.data(), file.size(), format, flip));
}

void expectDecodes(const Picture &picture, ImagePixelFormat request, bool flip) {
    SCOPED_TRACE(testing::Message() << "type " << picture.colorType << ", depth " << picture.bitDepth << ", interlaced "
                                    << picture.interlaced << ", tRNS " << picture.hasTRNS << ", as " << request);
    ImagePixelFormat format = request == FROM_FILE ? picture.ownLayout() : request;
    auto image = decode(picture.file(), request, flip);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(std::tuple(image->pixelFormat, image->width, image->height, image->bytesPerRow),
              std::tuple(format, WIDTH, HEIGHT, WIDTH * bytesPerPixel(format)));

    bool grayed = picture.isColored() && (format == GRAY || format == GRAY_ALPHA);
    for (uint32_t y = 0; y < HEIGHT; y++) {
        for (uint32_t x = 0; x < WIDTH; x++) {
            Bytes expected = inLayout(picture.colorAt(x, y), format);
            Bytes actual = pixelAt(image, x, flip ? HEIGHT - 1 - y : y);
            // Only the gray byte may be off, and only by one. Alpha and all other conversions must
            // match exactly.
            if (grayed && abs(actual[0] - expected[0]) == 1) {
                actual[0] = expected[0]; // libpng's thirds are in fixed point
            }
            ASSERT_EQ(actual, expected) << "at " << x << ", " << y;
        }
    }
}

TEST(PNGDecoding, GivesTheRightPixelsForEveryKindOfFileInEveryFormat) {
    for (const Picture &picture : everyKindOfPicture()) {
        for (ImagePixelFormat request : {FROM_FILE, RGBA, RGB, GRAY_ALPHA, GRAY}) {
            expectDecodes(picture, request, false);
        }
        expectDecodes(picture, FROM_FILE, true);
    }
}

TEST(PNGDecoding, RefusesSilentlyWhatIsNoPNGFileOrNoFormat) {
    std::string file = Picture{PNG_COLOR_TYPE_RGB, 8}.file();
    std::string errors = errorsOf([&] {
        EXPECT_EQ(decode(file.substr(0, 7)), nullptr);
        EXPECT_EQ(decode("X" + file.substr(1)), nullptr);
        EXPECT_EQ(decode(file, ImagePixelFormat{4}), nullptr);
        EXPECT_EQ(decode(file, ImagePixelFormat{-2}), nullptr);
        EXPECT_EQ(PNGImageIO_loadPNGFile("missing.png", FROM_FILE, false), nullptr);
    });
    EXPECT_EQ(errors, "");
}

TEST(PNGDecoding, RefusesAFileThatIsCutAnywhere) {
    std::string file = Picture{PNG_COLOR_TYPE_RGB, 8}.file();
    // 8 leaves the bare signature, 20 ends inside the header chunk, and the last lacks one byte of
    // the closing checksum, when all pixels are already there.
    for (size_t length : {size_t{8}, size_t{20}, file.size() / 2, file.size() - 1}) {
        EXPECT_EQ(errorsOf([&] { EXPECT_EQ(decode(file.substr(0, length)), nullptr); }),
                  "libpng error: Failed to read bytes in pngReadFnMemread.\n");
    }
}

TEST(PNGDecoding, RefusesASizeThatNoMemoryCanHold) {
    // Over two terabytes, which in 32 bits is 0.
    std::string file = Picture::fileFrom([](png_structp png, png_infop info) {
        // 3 << 18 is 786432, under libpng's usual limit of a million. Squared and times four it is
        // 9 * 2^38 bytes, a multiple of 2^32.
        png_set_IHDR(png, info, 3 << 18, 3 << 18, 8, PNG_COLOR_TYPE_RGB_ALPHA, 0, 0, 0);
        png_write_info(png, info);
        // libpng takes the header as read once it meets an IDAT chunk, so an empty one is enough
        // to carry the decoder on to the allocation.
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), nullptr, 0);
    });
    std::string errors = errorsOf([&] { EXPECT_EQ(decode(file), nullptr); });
    if (sizeof(size_t) == 4) { // a larger address space may promise the memory, and the file then proves too short
        EXPECT_EQ(errors, "libpng error: Not enough memory for the image.\n");
    }
    // Asks for close to 2^64 bytes.
    EXPECT_EQ(BitmapImage_create(GRAY, UINT32_MAX, UINT32_MAX, UINT32_MAX), nullptr);
}

// Two rows of three pixels, each row followed by padding.
Owned<BitmapImage> paddedImage(const Color (&colors)[6], ImagePixelFormat format) {
    Bytes pixels;
    for (int index = 0; index < 6; index++) {
        Bytes pixel = inLayout(colors[index], format);
        pixels.insert(pixels.end(), pixel.begin(), pixel.end());
        // Each row gets five bytes of 0xEE after its third pixel. In RGB that makes 9 + 5 = 14
        // bytes a row and 28 in all, hence the division by two below.
        pixels.resize(pixels.size() + (index % 3 == 2 ? 5 : 0), 0xEE);
    }
    return owned(BitmapImage_createWithPixels(format, 3, 2, static_cast<uint32_t>(pixels.size() / 2), pixels.data()));
}

// Most sums leave a remainder by three, so a writer that rounds would be caught: 255 + 1 + 1 is
// 257, and a third of it must become 85, not 86. The first colour must also survive under an alpha
// of 0.
constexpr Color COLORS[6] = {{255, 1, 1, 0},    {0, 2, 0, 255},       {10, 20, 31, 40},
                             {9, 200, 77, 128}, {255, 255, 255, 254}, {0, 0, 130, 1}};

// What is left of a colour that has been stored in a format.
Color keptIn(Color color, ImagePixelFormat format) {
    Bytes kept = inLayout(color, format);
    bool colored = format == RGBA || format == RGB;
    // A format without alpha reads back as opaque, and one without colour gives its gray three
    // times: {10, 20, 31, 40} comes out of GRAY_ALPHA as {20, 20, 20, 40}.
    return {kept[0], kept[colored ? 1 : 0], kept[colored ? 2 : 0], format == RGB || format == GRAY ? 255 : kept.back()};
}

TEST(PNGEncoding, WhatIsWrittenInAnyFormatFromPaddedRowsReadsBack) {
    TemporaryFolder folder;
    std::string path = folder.path("image.png");
    for (ImagePixelFormat from : {RGBA, RGB, GRAY_ALPHA, GRAY}) {
        for (ImagePixelFormat request : {FROM_FILE, RGBA, RGB, GRAY_ALPHA, GRAY}) {
            for (bool flip : {false, true}) {
                SCOPED_TRACE(testing::Message() << from << " to " << request << ", flipped " << flip);
                ASSERT_TRUE(PNGImageIO_writePNGFile(paddedImage(COLORS, from).get(), path.c_str(), request, flip));
                // Loaded without flipping, so the rows show what the writer did.
                auto image = owned(PNGImageIO_loadPNGFile(path.c_str(), FROM_FILE, false));
                ImagePixelFormat to = request == FROM_FILE ? from : request;
                ASSERT_EQ(std::tuple(image->pixelFormat, image->width, image->height), std::tuple(to, 3U, 2U));
                for (uint32_t index = 0; index < 6; index++) {
                    EXPECT_EQ(pixelAt(image, index % 3, flip ? 1 - index / 3 : index / 3),
                              inLayout(keptIn(COLORS[index], from), to));
                }
            }
        }
    }
}

TEST(PNGEncoding, FailsWithoutAFormatAPictureOrAPlaceToWrite) {
    TemporaryFolder folder;
    auto image = paddedImage(COLORS, RGB);
    auto writes = [&](ImagePixelFormat format, const char *name = "image.png") {
        return PNGImageIO_writePNGFile(image.get(), folder.path(name).c_str(), format, false);
    };
    EXPECT_FALSE(writes(RGB, "missing/image.png"));
    EXPECT_FALSE(writes(ImagePixelFormat{4}));
    image->pixelFormat = FROM_FILE;
    EXPECT_FALSE(writes(RGB));
    // Restored, so that the width alone is at fault in the next attempt.
    image->pixelFormat = RGB;
    image->width = 0;
    // libpng warns about the width before it gives up, so only the end of the text is compared.
    EXPECT_TRUE(errorsOf([&] { EXPECT_FALSE(writes(GRAY)); }).ends_with("libpng error: Invalid IHDR data\n"));
    // No failed attempt leaves a file behind, not even the one that failed inside libpng.
    EXPECT_TRUE(folder.names().empty());
}

TEST(PNGEncoding, TheMemoryCallbacksAppendAcrossAFlush) {
    memwriteContext output = memwriteContextInit(nullptr, 0, 0, true);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_set_write_fn(png, &output, pngWriteFnMemwrite, pngFlushFnNoOp);
    png_byte bytes[] = {'a', 'b'};
    pngWriteFnMemwrite(png, bytes, 2);
    pngFlushFnNoOp(png);
    pngWriteFnMemwrite(png, bytes, 1);
    EXPECT_EQ(std::string_view(static_cast<char *>(output.data), output.length), "aba");
    png_destroy_write_struct(&png, nullptr);
    free(output.data);
}

TEST(BitmapImage, LeavesBorrowedPixelsAlone) {
    unsigned char pixels[4] = {};
    // The array is on the stack, so disposing of the image must not free it.
    EXPECT_EQ(owned(BitmapImage_createWithPixelsNoCopy(GRAY, 2, 2, 2, pixels, false))->pixels, pixels);
}

} // namespace
