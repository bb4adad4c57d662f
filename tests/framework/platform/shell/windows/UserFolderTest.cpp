/*
 * Expects userDataFolder to find the folder that APPDATA named even once APPDATA is unset.
 */
#include "framework/platform/shell/UserFolder.h"
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

TEST(UserFolderTest, WithoutAppDataTheSystemNamesTheSameFolder) {
    std::string usual = getenv("APPDATA");
    ScopedVariable appData("APPDATA", nullptr);
    EXPECT_EQ(userDataFolder(), usual);
}
