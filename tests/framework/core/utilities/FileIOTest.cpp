/*
 * Saves, reads and creates files in temporary folders, and checks above all that a failed save
 * leaves the old file as it was. A save writes a draft beside its target, locks it and then moves
 * it into place, so most cases put something in the draft's way or fail one of these steps. Except
 * on Windows, flock is replaced for the whole test program: beforeNextLock runs an action just
 * ahead of a lock, and noLocks makes each lock fail. Both are shared by the tests and have to be
 * cleared again.
 */
#include "framework/core/utilities/FileIO.h"

#include "framework/core/object/AutoFreePool.h"
#include "tests/support/Environment.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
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
    // A failure that sets no errno then shows as -1 and not as some older error.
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
            // With O_NONBLOCK the open succeeds when a reader is waiting, which frees that reader,
            // and fails at once when there is none. Closing then gives the reader the end of the
            // file.
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
        }
    });
    void *contents = readFileSimple(path.c_str(), &length);
    // This wakes the writer at once; without it the join would take the full five seconds. waited
    // is read only after the join, so it needs no lock.
    returned.set_value();
    writer.join();
    EXPECT_FALSE(waited) << path;
    return contents;
#endif
}

// Holds a file open as a running save holds its draft, until the descriptor is closed.
int holdAsASaveWould(const std::string &path) {
#ifdef _WIN32
    // On Windows an open descriptor is enough to keep a file from being removed or replaced.
    return _open(path.c_str(), _O_RDONLY);
#else
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the open file and not to the process, so it also stands against a save
    // made by this same process.
    EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0);
    return descriptor;
#endif
}

#ifndef _WIN32
// When set, the next flock runs this first, as if another save came at that moment.
std::function<void()> beforeNextLock;

// As on a file system that has no locks.
bool noLocks = false;
#endif

} // namespace

#ifndef _WIN32
extern "C" int flock(int descriptor, int operation) {
    // The action is cleared before it runs, because it may itself lock a file and would otherwise
    // call itself without end.
    if (const std::function<void()> action = std::exchange(beforeNextLock, nullptr)) {
        action();
    }
    if (noLocks) {
        errno = ENOLCK;
        return -1;
    }
    // RTLD_NEXT skips this definition and finds the system's flock.
    static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return real(descriptor, operation);
}
#endif

TEST(FileIO, WhatIsSavedReadsBackAndLeavesNothingElse) {
    TemporaryFolder folder;
    // Each text is shorter than the one before, so a leftover tail would show. The line ending,
    // \x1A and the zero would suffer in text mode or in string functions.
    for (const std::string &contents : {"a longer text\r\n\x1A\0\n"s, "short"s, ""s}) {
        ASSERT_EQ(save(folder.path("file"), contents), 0);
        size_t length = 99;
        auto *read = static_cast<char *>(readFileSimple(folder.path("file").c_str(), &length));
        // An empty file must give a pointer too, as null means failure.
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
    // The pipe lies inside the folder, so the top folder should list a single name at the end.
    const std::string device = folder.path("folder/pipe");
    ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
#endif
    for (const std::string &path : {folder.path("folder"), folder.path("missing/file"), device}) {
        size_t length = 99;
        EXPECT_EQ(readWithoutWaiting(path, length), nullptr) << path;
        // A failed read sets the length to 0 and does not leave the 99.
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

TEST(FileIO, TheDraftOfASaveThatEndedIsRemovedAndNothingElseIsTouched) {
    struct Case {
        const char *what;
        std::function<int(const std::string &draft)> make; // gives a descriptor to close after the save, or -1
        int error;
        const char *kept; // what the draft reads as after a failed save, when it can be read
    };
    const Case cases[] = {
        {"left by a save that was killed", [](const std::string &draft) { return putFile(draft, "half"), -1; }, 0},
        {"held by a running save",
         [](const std::string &draft) { return putFile(draft, "half"), holdAsASaveWould(draft); }, EBUSY, "half"},
        {"a folder", [](const std::string &draft) { return fs::create_directory(draft), -1; }, EEXIST},
#ifndef _WIN32
        {"a symbolic link",
         [](const std::string &draft) {
             // The link is relative, so its target lies beside the draft. A save that wrote
             // through the link would spoil this text.
             putFile(fs::path(draft).replace_filename("other").string(), "theirs");
             return fs::create_symlink("other", draft), -1;
         },
         EEXIST, "theirs"},
        {"a named pipe", [](const std::string &draft) { return mkfifo(draft.c_str(), 0600), -1; }, EEXIST},
#endif
    };
    for (const Case &thing : cases) {
        SCOPED_TRACE(thing.what);
        TemporaryFolder folder;
        const std::string file = folder.path("file"), draft = file + SAVE_DRAFT_ENDING;
        putFile(file, "old");
        const int holder = thing.make(draft);
        // The names are taken after the obstacle is made, so a failed save must leave exactly
        // these, the obstacle included.
        const Names before = folder.names();
        // symlink_status looks at the link itself; status would give the type of its target.
        const fs::file_type type = fs::symlink_status(draft).type();

        EXPECT_EQ(save(file, "new"), thing.error);
        if (holder >= 0) {
            // Let go on both paths, before the folder is cleaned up at the end of the round.
            close(holder);
        }
        if (thing.error == 0) {
            EXPECT_EQ(contentsOf(file), "new");
            EXPECT_EQ(folder.names(), Names{"file"});
            continue;
        }
        EXPECT_EQ(contentsOf(file), "old");
        EXPECT_EQ(folder.names(), before);
        EXPECT_EQ(fs::symlink_status(draft).type(), type);
        if (thing.kept != nullptr) {
            EXPECT_EQ(contentsOf(draft), thing.kept);
        }
    }
}

#ifdef _WIN32

TEST(FileIO, AFileThatCannotBeReplacedStaysAsItWas) {
    TemporaryFolder folder;
    putFile(folder.path("file"), "old");
    // On Windows a file opened by fopen cannot be replaced while it is open, which makes the final
    // move fail.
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
    // Only the soft limit is lowered; with the hard limit kept, the old value can be set again
    // without privileges.
    const rlimit tiny = {10, original.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
    // fail with EFBIG.
    auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    int error = save(folder.path("file"), "more than ten bytes");
    // Restored before the checks, since the limit would also cut off test output that goes to a
    // file.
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

    // Nothing exists yet at the end of the two links, so this save has to create "file" through
    // them.
    EXPECT_EQ(save(folder.path("absolute"), "made"), 0);
    // Execute permission is not what a new file normally gets, so it must have been carried over
    // from the replaced one.
    fs::permissions(folder.path("file"), fs::perms::owner_all);
    EXPECT_EQ(save(folder.path("absolute"), "replaced"), 0);
    EXPECT_EQ(contentsOf(folder.path("file")), "replaced");
    EXPECT_EQ(fs::status(folder.path("file")).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(folder.path("absolute")) && fs::is_symlink(folder.path("relative")));
    EXPECT_EQ(save(folder.path("loop"), "never"), ELOOP);
}

// Between the making of a draft and its locking, another save can take it for a leftover, remove it and make its own.
TEST(FileIO, ASaveWhoseDraftIsTakenOverMovesNotTheOtherSavesDraft) {
    TemporaryFolder folder;
    const std::string file = folder.path("file"), draft = file + SAVE_DRAFT_ENDING;
    putFile(file, "old");
    int theirs = -1;
    // Runs when the save is about to lock its draft: the draft is removed, and another one,
    // already locked, takes its name.
    beforeNextLock = [&] {
        fs::remove(draft);
        putFile(draft, "half");
        theirs = holdAsASaveWould(draft);
    };
    EXPECT_EQ(save(file, "new"), EBUSY);
    close(theirs);
    EXPECT_EQ(contentsOf(file), "old");
    // The other draft was neither moved over the file nor removed.
    EXPECT_EQ(contentsOf(draft), "half");
}

TEST(FileIO, WithoutLocksSavesStillReplaceTheFileAndItsLeftover) {
    TemporaryFolder folder;
    const std::string file = folder.path("file");
    putFile(file + SAVE_DRAFT_ENDING, "half");
    // Each flock now fails with ENOLCK, so the leftover has to be cleared without a lock to tell
    // whether it is in use.
    noLocks = true;
    const int error = save(file, "new");
    noLocks = false;
    EXPECT_EQ(error, 0);
    EXPECT_EQ(contentsOf(file), "new");
    EXPECT_EQ(folder.names(), Names{"file"});
}

#endif

TEST(FileIO, ReadsAllOfStandardInput) {
    TemporaryFolder folder;
    // Neither the zero nor \xFF, which as a signed char equals EOF, may end the reading.
    const std::string contents = "five\0\xFF and more"s;
    putFile(folder.path("input"), contents);
    const int original = dup(STDIN_FILENO);
    ASSERT_NE(freopen(folder.path("input").c_str(), "rb", stdin), nullptr);
    size_t length = 0;
    auto *read = static_cast<char *>(readStdinSimple(&length));
    // Puts the original input back on its descriptor for the tests that follow.
    dup2(original, STDIN_FILENO);
    close(original);

    EXPECT_EQ(std::string(read, length), contents);
    free(read);
}

TEST(FileIO, TemporaryFilesAreNewAndLieInTheFirstFolderNamed) {
    TemporaryFolder first, second;
    ScopedVariable unset[] = {{"TMPDIR", nullptr}, {"TEMPDIR", nullptr}, {"TEMP", nullptr}, {"TMP", nullptr}};
    // With none of the four variables set there is no folder to use, and the result is null.
    EXPECT_EQ(temporaryFilePath("fileXXXXXX", nullptr), nullptr);

    // TEMPDIR is to win over TMP. This array is destroyed before the one above, so the variables
    // are restored in reverse order.
    ScopedVariable set[] = {{"TEMPDIR", first.path().c_str()}, {"TMP", second.path().c_str()}};
    int descriptor = -1;
    const char *path = temporaryFilePath("fileXXXXXX", &descriptor);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(write(descriptor, "a\n", 2), 2);
    close(descriptor);
    EXPECT_EQ(contentsOf(path), "a\n");

    EXPECT_NE(temporaryFilePath("fileXXXXXX", nullptr), nullptr);
    // The same template gave two different files, both in the first folder.
    EXPECT_EQ(first.names().size(), 2u);
    EXPECT_EQ(temporaryFilePath("missing/fileXXXXXX", nullptr), nullptr);
    // The paths are not freed one by one; the pool is emptied once they are no longer used.
    AutoFreePool_empty();
}
