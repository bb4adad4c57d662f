/*
 * Creates and disposes of bitmap images whose pixels are either allocated here or supplied by the
 * caller. The create functions pass their arguments to the matching init, and each init ends in
 * BitmapImage_initWithPixelsNoCopy, which sets the fields.
 */
#include "framework/platform/graphics/BitmapImage.h"

#include <algorithm>
#include <cstdlib>

BitmapImage *BitmapImage_create(ImagePixelFormat pixelFormat, uint32_t width, uint32_t height, uint32_t bytesPerRow) {
    return createObject(BitmapImage_init, pixelFormat, width, height, bytesPerRow);
}

bool BitmapImage_init(BitmapImage *self, ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                      uint32_t bytesPerRow) {
    size_t size = 0;
    // Matters where size_t has 32 bits: 65536 rows of 65536 bytes would wrap to 0. On failure no
    // field of the image has been written.
    if (__builtin_mul_overflow(height, bytesPerRow, &size)) {
        return false;
    }
    // The pixels start as zeros. At least one byte is requested, so that null means a lack of
    // memory and not an empty image.
    void *pixels = calloc(std::max<size_t>(size, 1), 1);
    return pixels != nullptr &&
           BitmapImage_initWithPixelsNoCopy(self, pixelFormat, width, height, bytesPerRow, pixels, true);
}

BitmapImage *BitmapImage_createWithPixels(ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                          uint32_t bytesPerRow, const void *pixels) {
    return createObject(BitmapImage_initWithPixels, pixelFormat, width, height, bytesPerRow, pixels);
}

bool BitmapImage_initWithPixels(BitmapImage *self, ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                uint32_t bytesPerRow, const void *pixels) {
    if (!BitmapImage_init(self, pixelFormat, width, height, bytesPerRow)) {
        return false;
    }
    // Copies whole rows with their padding, so the source must hold all of height * bytesPerRow
    // bytes.
    std::copy_n(static_cast<const unsigned char *>(pixels), size_t{height} * bytesPerRow, self->pixels);
    return true;
}

BitmapImage *BitmapImage_createWithPixelsNoCopy(ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                                uint32_t bytesPerRow, void *pixels, bool freePixels) {
    return createObject(BitmapImage_initWithPixelsNoCopy, pixelFormat, width, height, bytesPerRow, pixels, freePixels);
}

bool BitmapImage_initWithPixelsNoCopy(BitmapImage *self, ImagePixelFormat pixelFormat, uint32_t width, uint32_t height,
                                      uint32_t bytesPerRow, void *pixels, bool freePixels) {
    TorvoObject_init(self);
    self->dispose = BitmapImage_dispose;
    self->pixelFormat = pixelFormat;
    self->width = width;
    self->height = height;
    self->bytesPerRow = bytesPerRow;
    self->pixels = static_cast<unsigned char *>(pixels);
    self->freePixels = freePixels;
    return true;
}

void BitmapImage_dispose(TorvoObject *object) {
    auto *self = static_cast<BitmapImage *>(object);
    // Pixels that belong to the caller are left alone.
    if (self->freePixels) {
        free(self->pixels);
    }
    TorvoObject_dispose(self);
}
