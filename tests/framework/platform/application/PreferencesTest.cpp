/*
 * Checks how preferences announce, store, import and hand out their values, and where the file for
 * them is placed. The fixture listens on the dispatcher that belongs to its preferences object and
 * turns each change event into a line such as "volume 0>5", so that a test can compare a whole
 * sequence of sets at once. While an event is being handled the old value must still be the stored
 * one, which the handler checks by reading it back. The two path tests use no preferences object
 * and change environment variables for the length of a scope instead.
 */
#include "framework/platform/application/Preferences.h"

#include "framework/core/data/HashTable.h"
#include "framework/platform/shell/UserFolder.h"
#include "tests/support/Environment.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        // Members are initialised before this body runs, so the dispatcher is there although its
        // owner is declared further down.
        EventDispatcher_registerForEvent(preferences->eventDispatcher,
                                         Atom_fromString("PREFERENCES_EVENT_VALUE_CHANGED"), record, this);
    }

    ~PreferencesTest() override { disposeObject(preferences); }

    static bool record(Atom, void *eventData, void *context) {
        auto *self = static_cast<PreferencesTest *>(context);
        const auto *event = static_cast<PreferencesValueChangedEvent *>(eventData);
        const int previous = valueGetInt32(&event->previousValue);
        // Holds for a first set too: with nothing stored yet, the previous value arrives in the
        // new value's type and reads as 0.
        EXPECT_EQ(event->previousValue.type, event->value.type);
        EXPECT_EQ(valueGetInt32(Preferences_get(self->preferences, event->name)), previous) << "stored too early";
        self->changes.push_back(event->name + (" " + std::to_string(previous)) + ">" +
                                std::to_string(valueGetInt32(&event->value)));
        return false;
    }

    Preferences *preferences = Preferences_create();
    Lines changes;
};

std::string pathOf(const char *fileName, size_t maxLength = 1000) {
    // The fill contains no zero byte, so the end of the returned string has to be written by the
    // call itself.
    std::vector<char> path(maxLength, '?');
    Preferences_getFilePath(fileName, path.data(), maxLength);
    return path.data();
}

} // namespace

TEST_F(PreferencesTest, EverySetIsAnnouncedBeforeItIsStored) {
    EXPECT_EQ(Preferences_get(preferences, "volume"), nullptr);
    for (const int volume : {5, 5, 7}) {
        Preferences_set(preferences, "volume", valueCreateInt32(volume));
    }
    // Setting 5 over 5 is announced like a real change.
    EXPECT_EQ(changes, (Lines{"volume 0>5", "volume 5>5", "volume 5>7"}));
    EXPECT_EQ(valueGetInt32(Preferences_get(preferences, "volume")), 7);
}

TEST_F(PreferencesTest, ImportSetsEachKeyAndKeepsTheOthers) {
    Preferences_set(preferences, "a", valueCreateInt32(1));
    Preferences_set(preferences, "b", valueCreateInt32(2));
    changes.clear();
    HashTable *table = hashCreateWithKeysAndValues("b", valueCreateInt32(3), "c", valueCreateInt32(4), nullptr);
    Preferences_import(preferences, table);
    hashDispose(table);

    // The order in which the import walks the hash table is no part of the rule, so the lines are
    // sorted first.
    std::ranges::sort(changes);
    EXPECT_EQ(changes, (Lines{"b 2>3", "c 0>4"}));
    EXPECT_EQ(valueGetInt32(Preferences_get(preferences, "a")), 1);
}

TEST_F(PreferencesTest, SharesNoStorageWithItsCallers) {
    DataValue name = valueCreateString("first", DATA_WHOLE_STRING, true, true);
    Preferences_set(preferences, "name", name);
    // The argument is the stored value itself, so its string has to be copied before the old one
    // is given up.
    Preferences_set(preferences, "name", *Preferences_get(preferences, "name"));
    HashTable *exported = Preferences_export(preferences);
    // Turns the caller's string into "wirst", which would show up in the stored value if the two
    // shared memory.
    name.value.string[0] = 'w';
    EXPECT_STREQ(valueGetString(Preferences_get(preferences, "name")), "first");

    // Now the stored string is replaced, and the earlier export must still say "first".
    Preferences_set(preferences, "name", name);
    EXPECT_STREQ(valueGetString(hashGet(exported, "name")), "first");
    hashDispose(exported);
    valueDispose(&name);
}

TEST(Preferences, TheFileLiesInAPPDATA) {
    const ScopedVariable appData("APPDATA", "some/folder");
    EXPECT_EQ(pathOf("game.json"), "some/folder/game.json");
    // Seven bytes leave room for six characters and the terminator.
    EXPECT_EQ(pathOf("game.json", 7), "some/f");
}

TEST(Preferences, WithoutAPPDATATheFileLiesInAFolderThatExists) {
    const TemporaryFolder home;
    const ScopedVariable dataHome("XDG_DATA_HOME", home.path("data").c_str());
    const ScopedVariable appData("APPDATA", nullptr);
    const std::filesystem::path path = pathOf("game.json");
    EXPECT_TRUE(std::filesystem::is_directory(path.parent_path())) << path;
    EXPECT_EQ(path, systemUserDataFolder() + "/game.json");
}
