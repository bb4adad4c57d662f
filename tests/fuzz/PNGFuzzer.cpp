#include "framework/platform/graphics/PNGImageIO.h"

#include <vector>
#include <zlib.h>

namespace {

constexpr size_t SIGNATURE_SIZE = 8;
constexpr size_t FIELD_SIZE = 4; // of a chunk's length, its type and its checksum
constexpr size_t WIDTH_OFFSET = 16;
constexpr size_t HEIGHT_OFFSET = 20;
constexpr uint64_t PIXEL_COUNT_MAX = 1 << 20;

// A large picture is no fault, but the fuzzer would report the memory that it takes as one.
bool isLarge(const std::vector<uint8_t> &file) {
    return file.size() >= HEIGHT_OFFSET + FIELD_SIZE &&
           uint64_t{png_get_uint_32(&file[WIDTH_OFFSET])} * png_get_uint_32(&file[HEIGHT_OFFSET]) > PIXEL_COUNT_MAX;
}

// Lets a mutated chunk get past libpng's first check.
void mendChecksums(std::vector<uint8_t> &file) {
    size_t chunk = SIGNATURE_SIZE;
    while (chunk + FIELD_SIZE <= file.size()) {
        size_t type = chunk + FIELD_SIZE;
        size_t checksum = type + FIELD_SIZE + png_get_uint_32(&file[chunk]);
        chunk = checksum + FIELD_SIZE;
        if (chunk <= file.size()) {
            png_save_uint_32(&file[checksum], static_cast<png_uint_32>(crc32_z(0, &file[type], checksum - type)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    if (isLarge(file)) {
        return 0;
    }
    mendChecksums(file);
    for (int format = IMAGE_PIXEL_FORMAT_FROM_FILE; format <= IMAGE_PIXEL_FORMAT_GRAY8; format++) {
        disposeObject(PNGImageIO_loadPNGData(file.data(), size, ImagePixelFormat{format}, format % 2 == 0));
    }
    return 0;
}
