/*
 * Checks the switching of screens, both directly and through named transitions. The screens of the
 * fixture write their activation and deactivation to one shared log, which set and follow empty as
 * they return it, so each expectation covers a single switch. A screen has to be added before it
 * can be switched to or take part in a transition.
 */
#include "framework/platform/application/ScreenManager.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

std::string switchLog;

// Logs "+a" and "-a", and notes a call that comes while another screen is current.
struct LoggingScreen : Screen {
    explicit LoggingScreen(char screenName) : name(screenName) {
        Screen_init(this);
        activate = log<'+'>;
        deactivate = log<'-'>;
    }

    template <char SIGN>
    static void log(Screen *screen) {
        switchLog += {SIGN, static_cast<LoggingScreen *>(screen)->name};
        // Fixes the moment of the switch: the old screen is still current while it is deactivated,
        // and the new one is current already when it is activated.
        EXPECT_EQ(screen->screenManager->currentScreen, screen);
    }

    char name;
};

class ScreenManagerTest : public testing::Test {
protected:
    ScreenManagerTest() {
        // The second "a" is deliberate: adding a screen again must not count it twice.
        for (Screen *screen : {&a, &b, &c, &a}) {
            ScreenManager_addScreen(manager, screen);
        }
    }

    // Runs before the screens are destroyed, since members go after the destructor's body.
    ~ScreenManagerTest() override { disposeObject(manager); }

    std::string set(Screen &screen) {
        ScreenManager_setScreen(manager, &screen);
        return std::exchange(switchLog, "");
    }

    std::string follow(const char *name) {
        ScreenManager_transition(manager, name);
        return std::exchange(switchLog, "");
    }

    ScreenManager *manager = ScreenManager_create();
    // The stranger is never added to the manager.
    LoggingScreen a{'a'}, b{'b'}, c{'c'}, stranger{'s'};
};

} // namespace

TEST_F(ScreenManagerTest, TheOldScreenGoesBeforeTheNewOneComes) {
    EXPECT_EQ(manager->screenCount, 3u);
    EXPECT_EQ(set(a), "+a");
    EXPECT_EQ(set(b), "-a+b");
    // Switching to the current screen is no shortcut; it is deactivated and activated again.
    EXPECT_EQ(set(b), "-b+b");
    EXPECT_EQ(set(stranger), "");
    EXPECT_EQ(manager->currentScreen, &b);
}

TEST_F(ScreenManagerTest, FollowsOnlyTheCurrentScreensTransitionOfThatWholeName) {
    std::string name = "back";
    ScreenManager_addTransition(manager, &b, &c, name.c_str());
    // Begins with "back" and was added before the right one, so a comparison of beginnings would
    // lead from a to c.
    ScreenManager_addTransition(manager, &a, &c, "back_to_game");
    ScreenManager_addTransition(manager, &a, &b, name.c_str());
    // Overwrites the text that was passed above, so the transitions must hold copies of their
    // names.
    name = "gone";

    // No screen is current yet, so there is nothing to leave from.
    EXPECT_EQ(follow("back"), "");
    set(a);
    EXPECT_EQ(follow("Back"), "");
    EXPECT_EQ(follow("back"), "-a+b");
    EXPECT_EQ(follow("back"), "-b+c");
    EXPECT_EQ(follow("back"), "");
}

TEST_F(ScreenManagerTest, ABareScreenCanComeAndGo) {
    Screen bare;
    // Sets no functions of its own, so a switch must work without them.
    Screen_init(&bare);
    ScreenManager_addScreen(manager, &bare);
    EXPECT_EQ(set(bare), "");
    EXPECT_EQ(manager->currentScreen, &bare);
    EXPECT_EQ(set(a), "+a");
    disposeObject(&bare);
}

TEST_F(ScreenManagerTest, IgnoresUnusableTransitions) {
    ScreenManager_addTransition(manager, &a, &a, "next");
    ScreenManager_addTransition(manager, &a, &stranger, "next");
    ScreenManager_addTransition(manager, &stranger, &a, "next");
    ScreenManager_addTransition(manager, &a, &b, "next");
    // The same screen and name as the line before; the first target stays.
    ScreenManager_addTransition(manager, &a, &c, "next");
    EXPECT_EQ(manager->transitionCount, 1u);
    set(a);
    EXPECT_EQ(follow("next"), "-a+b");
}
