/*
 * Walks an Ogg file page by page, without decoding it, until it meets the page flagged as the last
 * of its stream. A file that runs out before that gets a warning on standard error.
 */
#include "game/session/CutSounds.h"

#include "framework/core/utilities/FileIO.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <span>

namespace {

// A page is a header, a table of its segments' sizes, and the segments.
constexpr size_t PAGE_HEADER_SIZE = 27;
constexpr size_t FLAGS_OFFSET = 5;
constexpr size_t SEGMENT_COUNT_OFFSET = 26;
constexpr uint8_t LAST_PAGE_FLAG = 4;

bool holdsLastPage(std::span<const uint8_t> rest) {
    // The first test makes it valid to read the segment count, the second to read the table that
    // follows.
    while (rest.size() >= PAGE_HEADER_SIZE && rest.size() >= PAGE_HEADER_SIZE + rest[SEGMENT_COUNT_OFFSET]) {
        const auto sizes = rest.subspan(PAGE_HEADER_SIZE, rest[SEGMENT_COUNT_OFFSET]);
        // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        const size_t pageSize = std::accumulate(sizes.begin(), sizes.end(), PAGE_HEADER_SIZE + sizes.size());
        if (pageSize > rest.size()) {
            break;
        }
        if ((rest[FLAGS_OFFSET] & LAST_PAGE_FLAG) != 0) {
            return true;
        }
        rest = rest.subspan(pageSize);
    }
    return false;
}

} // namespace

void warnIfCutShort(const char *oggPath) {
    size_t length = 0;
    auto *bytes = static_cast<uint8_t *>(readFileSimple(oggPath, &length));
    if (!holdsLastPage({bytes, length})) {
        fprintf(stderr, "Warning: %s is cut short, and plays only as far as it goes\n", oggPath);
    }
    free(bytes);
}
