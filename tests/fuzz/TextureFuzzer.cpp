/*
 * Runs fuzzMetadata on each fuzzer input with GLTexture's deserialize and serialize functions.
 */
#include "framework/platform/graphics/GLTexture.h"
#include "tests/fuzz/Metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzMetadata(data, size, GLTexture_deserialize, GLTexture_serialize);
    return 0;
}
