// A program of its own, since the linker sends all its allocations through the counters here.

#include "tests/framework/platform/graphics/Fixtures.h"

#include <gtest/gtest.h>

namespace {
// Volatile, so that every change and reading is carried out and none is kept in a register across
// the calls that are measured.
volatile unsigned allocationCount;
}

// With the linker's --wrap option, a call to `name` lands in __wrap_name, while __real_name stands
// for the function itself.
#define COUNT_CALLS(Result, name, parameters, arguments)                                                               \
    extern "C" Result __real_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters;                                                                        \
    extern "C" Result __wrap_##name parameters {                                                                       \
        allocationCount = allocationCount + 1;                                                                         \
        return __real_##name arguments;                                                                                \
    }

COUNT_CALLS(void *, malloc, (size_t size), (size))
COUNT_CALLS(void *, calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS(void *, realloc, (void *memory, size_t size), (memory, size))
COUNT_CALLS(char *, strdup, (const char *string), (string))

[[gnu::noinline]] void *operator new(size_t size) {
    // The standard library's own operator new may call a malloc that the linker has not
    // redirected. This one goes through the wrapper, so C++ allocations count as well.
    return malloc(size);
}

[[gnu::noinline]] void operator delete(void *memory) noexcept {
    free(memory);
}

[[gnu::noinline]] void operator delete(void *memory, size_t) noexcept {
    free(memory);
}

TEST(Quads, AreProducedWithoutAllocating) {
    auto font = fixtureFont();
    unsigned before = allocationCount;
    // A new key has to be stored, so this proves that the counters work. Without it the test would
    // also pass with nothing counted.
    GLTextureAtlas_setEntry(font->atlas, "new", {});
    ASSERT_GT(+allocationCount, before) << "the counters see nothing";

    // Long enough that copying it into a std::string would have to allocate. It also serves below
    // as a key that the atlas does not have.
    constexpr char TEXT[] = "AV, and more than a short string can hold";
    constexpr ColorRGBA COLOR = {};
    TexturedVertex plain[sizeof(TEXT) * VERTICES_PER_QUAD];
    ColoredTexturedVertex colored[sizeof(TEXT) * VERTICES_PER_QUAD];
    GLuint indexes[sizeof(TEXT) * INDEXES_PER_QUAD];
    // Taken again after the setup, so that only the four calls below are measured.
    before = allocationCount;
    GLTextureAtlas_getVertices(font->atlas, "A", {}, {}, {}, GL_UNSIGNED_INT, 0, plain, indexes, nullptr, nullptr);
    GLTextureAtlas_getVerticesWithColor(font->atlas, TEXT, {}, {}, {}, &COLOR, GL_UNSIGNED_INT, 0, colored, indexes,
                                        nullptr, nullptr);
    GLBitmapFont_getStringVertices(font.get(), TEXT, sizeof(TEXT), 1, {}, {}, GL_UNSIGNED_INT, 0, plain, indexes,
                                   nullptr, nullptr);
    GLBitmapFont_getStringVerticesWithColor(font.get(), TEXT, sizeof(TEXT), 1, {}, {}, &COLOR, GL_UNSIGNED_INT, 0,
                                            colored, indexes, nullptr, nullptr);
    EXPECT_EQ(+allocationCount, before);
}
