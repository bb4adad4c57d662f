/*
 * Hands the fuzzer's bytes to fuzzMetadata as the JSON metadata of a bitmap font.
 */
#include "framework/platform/graphics/GLBitmapFont.h"
#include "tests/fuzz/Metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzMetadata(data, size, GLBitmapFont_deserialize, GLBitmapFont_serialize);
    return 0;
}
