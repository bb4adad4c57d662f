#include "tests/game/session/SessionFixture.h"

#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned SLOT = BUILT_IN_LEVEL_SET_COUNT;

// While it lasts, a write fails part-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit = {bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous;
    sighandler_t previousHandler = signal(SIGXFSZ, SIG_IGN);
};

// Set in a process that is to be killed once it has written a draft, just before the draft would replace its file.
bool killBeforeRenaming = false;

class InterruptedSaveTest : public SessionFixture {
protected:
    InterruptedSaveTest() { EXPECT_TRUE(add("a")); }

    // Two versions of each file, which differ in length.
    bool saveVersion(bool second) {
        setSwitch(PREFERENCE_FULLSCREEN, second);
        GameSession_saveControlBindings(session);
        return replace(SLOT, second ? LEVEL_COUNT_MAX : 60);
    }

    // Another process saves the two versions in turn, and is killed this long after it has begun.
    void killWhileSaving(useconds_t delay) {
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            alarm(60); // in case it is orphaned
            close(begun[1]);
            while (saveVersion(false) && saveVersion(true)) {
            }
            _exit(1);
        }
        close(begun[1]);
        char nothing;
        EXPECT_EQ(read(begun[0], &nothing, 1), 0);
        close(begun[0]);
        usleep(delay);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // Another process makes the save, and is killed before its draft replaces the file.
    static void killBeforeTheRename(const std::function<void()> &save) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            killBeforeRenaming = true;
            save();
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    const std::string levelFile = user.path("drenchfall/a.lvl");
};

} // namespace

extern "C" int rename(const char *from, const char *to) {
    if (killBeforeRenaming) {
        raise(SIGKILL);
    }
    static const auto real = reinterpret_cast<int (*)(const char *, const char *)>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

// DRENCHFALL_KILL_COUNT sets the length of the run.
TEST_F(InterruptedSaveTest, KilledWhileSavingEachFileIsTheOldOrTheNew) {
    std::set<std::string> levelVersions, preferenceVersions;
    const auto start = std::chrono::steady_clock::now();
    for (bool second : {false, true}) {
        ASSERT_TRUE(saveVersion(second));
        levelVersions.insert(contentsOf(levelFile));
        preferenceVersions.insert(contentsOf(preferencesFile));
    }
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    const char *count = getenv("DRENCHFALL_KILL_COUNT");
    std::mt19937 random(1);
    for (int kill = 0; kill < (count != nullptr ? atoi(count) : 40); kill++) {
        killWhileSaving(static_cast<useconds_t>(random() % 1000 * round.count() / 1000));
        ASSERT_TRUE(levelVersions.contains(contentsOf(levelFile))) << kill;
        ASSERT_TRUE(preferenceVersions.contains(contentsOf(preferencesFile))) << kill;
    }
    restart();
    EXPECT_TRUE(listed() == "a:60 " || listed() == "a:100 ") << listed();
}

TEST_F(InterruptedSaveTest, ASaveKilledBeforeItsRenameLeavesOneDraftWhichTheNextSaveRemoves) {
    ASSERT_TRUE(add("~a")); // a file beside the drafts that no save may take for one
    const std::string levels = contentsOf(levelFile);
    const std::string preferences = contentsOf(preferencesFile);
    killBeforeTheRename([&] {
        setSwitch(PREFERENCE_FULLSCREEN, true);
        GameSession_saveControlBindings(session);
    });
    killBeforeTheRename([&] { replace(SLOT, LEVEL_COUNT_MAX); });
    using Names = std::vector<std::string>;
    EXPECT_EQ(namesIn(user.path()),
              (Names{"drenchfall", "drenchfall_preferences.json", "drenchfall_preferences.json.drenchfall-draft"}));
    EXPECT_EQ(namesIn(user.path("drenchfall")), (Names{"a.lvl", "a.lvl.drenchfall-draft", "~a.lvl"}));
    EXPECT_EQ(contentsOf(levelFile), levels);
    EXPECT_EQ(contentsOf(preferencesFile), preferences);

    ASSERT_TRUE(saveVersion(true));
    EXPECT_EQ(namesIn(user.path()), (Names{"drenchfall", "drenchfall_preferences.json"}));
    EXPECT_EQ(namesIn(user.path("drenchfall")), (Names{"a.lvl", "~a.lvl"}));
    restart();
    EXPECT_EQ(listed(), "a:100 ~a:1 ");
    EXPECT_TRUE(GameSession_isEnabled(session, PREFERENCE_FULLSCREEN));
}

TEST_F(InterruptedSaveTest, AFullDiskIsReportedAndCostsNothingThatWasSaved) {
    const std::string levels = contentsOf(levelFile);
    const std::string preferences = contentsOf(preferencesFile);
    bool replaced = true, added = true;
    const std::string errors = errorsOf([&] {
        const FileSizeLimit full(200); // enough for the message, which goes to a file too
        replaced = saveVersion(true);
        added = add("b", LEVEL_COUNT_MAX);
    });
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(added);
    EXPECT_TRUE(errors.starts_with("Error: Couldn't save settings: ")) << errors;
    EXPECT_EQ(listed(), "a:1 ");
    EXPECT_EQ(contentsOf(levelFile), levels);
    EXPECT_EQ(contentsOf(preferencesFile), preferences);
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(user.path()), {}), 3);

    EXPECT_TRUE(saveVersion(true));
    restart();
    EXPECT_EQ(listed(), "a:100 ");
}
