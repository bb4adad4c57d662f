#pragma once

// Lists kept as a pointer from malloc and a count, inside plain records.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <type_traits>

// Gives `items` room for exactly `count` elements. Running out of memory for these small lists ends the program.
template <typename Item>
void resizeList(Item *&items, size_t count) {
    static_assert(std::is_trivially_copyable_v<Item>);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the items may well be pointers
    auto *resized = static_cast<Item *>(realloc(items, std::max<size_t>(count, 1) * sizeof(Item)));
    if (resized == nullptr) {
        abort();
    }
    items = resized;
}

// Appends to a list that takes room for one element at first and doubles whenever it is full.
template <typename Item, typename Count>
Item &appendToList(Item *&items, Count &count, Count &allocatedCount, std::type_identity_t<Item> item) {
    if (count == allocatedCount) {
        allocatedCount = allocatedCount == 0 ? 1 : allocatedCount * 2;
        resizeList(items, allocatedCount);
    }
    return items[count++] = item;
}

// Appends to a list that keeps no spare room.
template <typename Item, typename Count>
Item &appendToList(Item *&items, Count &count, std::type_identity_t<Item> item) {
    resizeList(items, static_cast<size_t>(count) + 1);
    return items[count++] = item;
}

// Removes one element, keeping the order of the rest and the room.
template <typename Item, typename Count>
void removeFromList(Item *items, Count &count, size_t index) {
    std::copy(items + index + 1, items + count, items + index);
    count--;
}
