#pragma once

#include "framework/core/object/TorvoObject.h"

#include <cstdint>

// One byte for each channel, in the order of the name.
enum ImagePixelFormat : int32_t {
    IMAGE_PIXEL_FORMAT_FROM_FILE = -1, // not a layout: asks a decoder or an encoder to keep the one it finds
    IMAGE_PIXEL_FORMAT_RGBA8 = 0,
    IMAGE_PIXEL_FORMAT_RGB8 = 1,
    IMAGE_PIXEL_FORMAT_GRAY_ALPHA8 = 2,
    IMAGE_PIXEL_FORMAT_GRAY8 = 3
};

constexpr uint32_t bytesPerPixel(ImagePixelFormat format) {
    return 4 - static_cast<uint32_t>(format);
}

struct BitmapImage : TorvoObject {
    ImagePixelFormat pixelFormat;
    uint32_t width;
    uint32_t height;
    uint32_t bytesPerRow; // from the start of one row to the start of the next
    unsigned char *pixels;
    bool freePixels;
};

// An image whose pixels are yet to be written. This and the next fail when there is no memory for them.
BitmapImage *BitmapImage_create(ImagePixelFormat pixelFormat, uint32_t width, uint32_t height, uint32_t bytesPerRow);
bool BitmapImage_init(BitmapImage *self, ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                      uint32_t bytesPerRow);

// An image with its own copy of `height` rows.
BitmapImage *BitmapImage_createWithPixels(ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                          uint32_t bytesPerRow, const void *pixels);
bool BitmapImage_initWithPixels(BitmapImage *self, ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                uint32_t bytesPerRow, const void *pixels);

// An image over the caller's pixels, which must come from malloc if the image is to free them.
BitmapImage *BitmapImage_createWithPixelsNoCopy(ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                                uint32_t bytesPerRow, void *pixels, bool freePixels);
bool BitmapImage_initWithPixelsNoCopy(BitmapImage *self, ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                      uint32_t bytesPerRow, void *pixels, bool freePixels);

void BitmapImage_dispose(TorvoObject *object);
