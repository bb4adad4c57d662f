#include "framework/core/object/TorvoObject.h"

#include <gtest/gtest.h>

// The sanitizers see a wrong free or a leak in any of the three.
TEST(TorvoObject, FreesOnlyTheStorageThatItAllocated) {
    TorvoObject *created = TorvoObject_create();
    EXPECT_TRUE(created->allocated);
    disposeObject(created);

    TorvoObject local = {.allocated = true};
    TorvoObject_init(&local);
    disposeObject(&local);

    EXPECT_EQ(createObject(+[](TorvoObject *) { return false; }), nullptr);
}
