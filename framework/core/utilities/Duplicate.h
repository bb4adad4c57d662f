#pragma once

// Copies for plain records to own. They come from malloc, are never null and are released with free.

#include "framework/core/utilities/GrowingList.h"

#include <string_view>

template <typename Item>
Item *duplicateItems(const Item *items, size_t count) {
    Item *copy = nullptr;
    resizeList(copy, count);
    std::copy_n(items, count, copy);
    return copy;
}

template <typename Record>
Record *duplicateRecord(const Record &record) {
    return duplicateItems(&record, 1);
}

inline char *duplicateText(std::string_view text) {
    char *copy = nullptr;
    resizeList(copy, text.size() + 1);
    copy[text.copy(copy, text.size())] = '\0';
    return copy;
}
