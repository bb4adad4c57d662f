/*
 * Hands the fuzzer's bytes to fuzzMetadata as the JSON metadata of a texture atlas.
 */
#include "framework/platform/graphics/GLTextureAtlas.h"
#include "tests/fuzz/Metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzMetadata(data, size, GLTextureAtlas_deserialize, GLTextureAtlas_serialize);
    return 0;
}
