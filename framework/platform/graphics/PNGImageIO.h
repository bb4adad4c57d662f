#pragma once

// PNG files to and from bitmap images. Any thread may call these, and none of them needs OpenGL.
// With `flipVertical` the picture's bottom row comes first in memory, as a texture wants it.

#include "framework/platform/graphics/BitmapImage.h"

#include <cstddef>
#include <png.h>

// A new image with tightly packed rows, or null. libpng tells standard error what is wrong with a damaged file.
BitmapImage *PNGImageIO_loadPNGData(const void *data, size_t length, ImagePixelFormat format, bool flipVertical);
BitmapImage *PNGImageIO_loadPNGFile(const char *path, ImagePixelFormat format, bool flipVertical);

// The bytes of a PNG file, which the caller frees, or null.
void *PNGImageIO_writePNGData(const BitmapImage *image, ImagePixelFormat outputFormat, bool flipVertical,
                              size_t *outLength);
bool PNGImageIO_writePNGFile(const BitmapImage *image, const char *path, ImagePixelFormat outputFormat,
                             bool flipVertical);

// libpng's callbacks over memory. The I/O pointer is a memreadContext for the first, a memwriteContext for the second.
void pngReadFnMemread(png_structp png, png_bytep destination, png_size_t length);
void pngWriteFnMemwrite(png_structp png, png_bytep data, png_size_t length);
void pngFlushFnNoOp(png_structp png);
