/*
 * Points APPDATA at a temporary folder and checks that Shell_getSupportPath creates the named
 * folder in it, returns APPDATA itself for a null name, and cuts an overlong path to 259
 * characters without creating a folder.
 */
#include "framework/platform/shell/Shell.h"
#include "tests/support/Environment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(ShellPathsTest, TheSupportFolderIsMadeInsideAppData) {
    TemporaryFolder folder;
    ScopedVariable appData("APPDATA", folder.path().c_str());
    EXPECT_EQ(Shell_getSupportPath(nullptr), folder.path());
    EXPECT_EQ(Shell_getSupportPath("game"), folder.path("game"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("game")));

    std::string tooLong(300, 'x');
    EXPECT_EQ(Shell_getSupportPath(tooLong.c_str()), folder.path(tooLong).substr(0, 259));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game"});
}
