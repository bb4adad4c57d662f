/*
 * Checks the choice of the user's data folder when APPDATA is unset or empty. An absolute
 * XDG_DATA_HOME is taken as it is, while an empty or relative one gives way to .local/share under
 * HOME, and the folder must exist afterwards.
 */
#include "framework/platform/shell/UserFolder.h"
#include "tests/support/Environment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(UserFolderTest, WithoutAppDataTheXDGFolderIsMade) {
    TemporaryFolder folder;
    ScopedVariable home("HOME", folder.path().c_str());
    const struct {
        const char *appData;
        std::string dataHome;
        const char *expected;
    } cases[] = {
        {nullptr, folder.path("my/data"), "my/data"},
        {nullptr, "", ".local/share"},
        {"", "relative", ".local/share"},
    };
    for (const auto &[appData, dataHome, expected] : cases) {
        ScopedVariable appDataVariable("APPDATA", appData);
        ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome.c_str());
        EXPECT_EQ(userDataFolder(), folder.path(expected));
        EXPECT_TRUE(std::filesystem::is_directory(folder.path(expected)));
    }
}
