#include "framework/core/utilities/FileIO.h"

#include "framework/core/object/AutoFreePool.h"
#include "tests/support/Environment.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#endif

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// 0, or the errno of the failure.
int save(const std::string &path, const std::string &contents) {
    errno = -1;
    return writeFileSimple(path.c_str(), contents.data(), contents.size()) ? 0 : errno;
}

// readFileSimple, which must not wait for a writer to a named pipe. Should it wait, one comes after a few seconds, so
// that the fault shows as a failure and not as a hang.
void *readWithoutWaiting(const std::string &path, size_t &length) {
#ifdef _WIN32
    return readFileSimple(path.c_str(), &length);
#else
    std::promise<void> returned;
    bool waited = false;
    std::thread writer([&, hasReturned = returned.get_future()] {
        if (hasReturned.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            waited = true;
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
        }
    });
    void *contents = readFileSimple(path.c_str(), &length);
    returned.set_value();
    writer.join();
    EXPECT_FALSE(waited) << path;
    return contents;
#endif
}

} // namespace

TEST(FileIO, WhatIsSavedReadsBackAndLeavesNothingElse) {
    TemporaryFolder folder;
    for (const std::string &contents : {"a longer text\r\n\x1A\0\n"s, "short"s, ""s}) {
        ASSERT_EQ(save(folder.path("file"), contents), 0);
        size_t length = 99;
        auto *read = static_cast<char *>(readFileSimple(folder.path("file").c_str(), &length));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(std::string(read, length), contents);
        free(read);
        EXPECT_EQ(folder.names(), Names{"file"});
    }
}

TEST(FileIO, WhatIsNotAFileIsNeitherReadNorReplaced) {
    TemporaryFolder folder;
    fs::create_directory(folder.path("folder"));
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = folder.path("folder/pipe");
    ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
#endif
    for (const std::string &path : {folder.path("folder"), folder.path("missing/file"), device}) {
        size_t length = 99;
        EXPECT_EQ(readWithoutWaiting(path, length), nullptr) << path;
        EXPECT_EQ(length, 0u);
    }
    EXPECT_EQ(save(folder.path("folder"), "new"), EISDIR);
    EXPECT_EQ(save(folder.path("missing/file"), "new"), ENOENT);
    EXPECT_EQ(save(device, "new"), EINVAL);
#ifndef _WIN32
    EXPECT_TRUE(fs::is_fifo(device));
#endif
    EXPECT_EQ(folder.names(), Names{"folder"});
}

#ifdef _WIN32

TEST(FileIO, AFileThatCannotBeReplacedStaysAsItWas) {
    TemporaryFolder folder;
    putFile(folder.path("file"), "old");
    FILE *reader = fopen(folder.path("file").c_str(), "rb");
    EXPECT_EQ(save(folder.path("file"), "new"), EACCES);
    fclose(reader);
    EXPECT_EQ(contentsOf(folder.path("file")), "old");
    EXPECT_EQ(folder.names(), Names{"file"});
}

#else

TEST(FileIO, AShortWriteFailsAndKeepsTheOldFile) {
    TemporaryFolder folder;
    putFile(folder.path("file"), "old");

    rlimit original;
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit tiny = {10, original.rlim_max};
    auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    int error = save(folder.path("file"), "more than ten bytes");
    setrlimit(RLIMIT_FSIZE, &original);
    signal(SIGXFSZ, handler);

    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(contentsOf(folder.path("file")), "old");
    EXPECT_EQ(folder.names(), Names{"file"});
}

TEST(FileIO, SavingGoesThroughLinksAndKeepsPermissions) {
    TemporaryFolder folder;
    fs::create_symlink("file", folder.path("relative"));
    fs::create_symlink(folder.path("relative"), folder.path("absolute"));
    fs::create_symlink("loop", folder.path("loop"));

    EXPECT_EQ(save(folder.path("absolute"), "made"), 0);
    fs::permissions(folder.path("file"), fs::perms::owner_all);
    EXPECT_EQ(save(folder.path("absolute"), "replaced"), 0);
    EXPECT_EQ(contentsOf(folder.path("file")), "replaced");
    EXPECT_EQ(fs::status(folder.path("file")).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(folder.path("absolute")) && fs::is_symlink(folder.path("relative")));
    EXPECT_EQ(save(folder.path("loop"), "never"), ELOOP);
}

#endif

TEST(FileIO, ReadsAllOfStandardInput) {
    TemporaryFolder folder;
    const std::string contents = "five\0\xFF and more"s;
    putFile(folder.path("input"), contents);
    const int original = dup(STDIN_FILENO);
    ASSERT_NE(freopen(folder.path("input").c_str(), "rb", stdin), nullptr);
    size_t length = 0;
    auto *read = static_cast<char *>(readStdinSimple(&length));
    dup2(original, STDIN_FILENO);
    close(original);

    EXPECT_EQ(std::string(read, length), contents);
    free(read);
}

TEST(FileIO, TemporaryFilesAreNewAndLieInTheFirstFolderNamed) {
    TemporaryFolder first, second;
    ScopedVariable unset[] = {{"TMPDIR", nullptr}, {"TEMPDIR", nullptr}, {"TEMP", nullptr}, {"TMP", nullptr}};
    EXPECT_EQ(temporaryFilePath("fileXXXXXX", nullptr), nullptr);

    ScopedVariable set[] = {{"TEMPDIR", first.path().c_str()}, {"TMP", second.path().c_str()}};
    int descriptor = -1;
    const char *path = temporaryFilePath("fileXXXXXX", &descriptor);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(write(descriptor, "a\n", 2), 2);
    close(descriptor);
    EXPECT_EQ(contentsOf(path), "a\n");

    EXPECT_NE(temporaryFilePath("fileXXXXXX", nullptr), nullptr);
    EXPECT_EQ(first.names().size(), 2u);
    EXPECT_EQ(temporaryFilePath("missing/fileXXXXXX", nullptr), nullptr);
    AutoFreePool_empty();
}
