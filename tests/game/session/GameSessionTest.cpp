/*
 * Checks how a session keeps the player's level sets: in memory, as files in a folder of their
 * own, and as a list of paths in the preferences file. Most tests change sets through the fixture,
 * then restart the session and compare what it lists, which shows whether the change reached the
 * disk. APPDATA decides where that disk folder is, so tests point it at folders that are too deep,
 * missing or not folders. A change that fails must leave memory, list and files agreeing.
 */
#include "framework/core/utilities/FileIO.h"
#include "game/session/PlayerFiles.h"
#include "tests/game/session/SessionFixture.h"

namespace fs = std::filesystem;

namespace {

// The built-in sets come first in the session's array, so this is the index of the player's first
// set.
constexpr unsigned FIRST = BUILT_IN_LEVEL_SET_COUNT;
constexpr char SAVE_ERROR[] = "Error: Couldn't save settings: ";

class GameSessionTest : public SessionFixture {
protected:
    // The path in the newest entry of the list; the list must not be empty.
    std::string lastPath() const {
        return valueGetString(&session->importedLevels->values[session->importedLevels->count - 1]);
    }

    std::string newFolderWithPathLength(size_t length) const {
        // One byte is taken off for the slash between the two parts. `length` must leave room for
        // at least one letter.
        std::string folder = user.path(std::string(length - user.path().size() - 1, 'f'));
        fs::create_directory(folder);
        return folder;
    }

    const std::string levelFolder = user.path("drenchfall");
};

} // namespace

TEST_F(GameSessionTest, ABuiltInSetThatCannotBeReadIsReportedAndLeavesItsSlotEmpty) {
    useOtherResources({"tutorial.lvl", "advanced.lvl"});
    // Cut off after 50 bytes, the file exists but can't be parsed, while easy.lvl is missing
    // altogether. Both are reported alike.
    putFile("intermediate.lvl", contentsOf("tutorial.lvl").substr(0, 50));
    EXPECT_EQ(errorsOf([&] { restart(); }), "Error: Couldn't load easy.lvl as a level file\n"
                                            "Error: Couldn't load intermediate.lvl as a level file\n");
    ASSERT_EQ(session->levelSetCount, 4u);
    EXPECT_STREQ(session->levelSets[0]->name, "Tutorial");
    // The slots stay in place as null, so the sets after them keep their index, and the title
    // below comes without a loaded set.
    EXPECT_EQ(session->levelSets[1], nullptr);
    EXPECT_EQ(session->levelSets[2], nullptr);
    EXPECT_STREQ(session->levelSets[3]->name, "Advanced Levels");
    EXPECT_STREQ(GameSession_levelSetTitle(session, 1), "Easy Levels");
}

TEST_F(GameSessionTest, EveryChangeToThePlayersSetsOutlastsARestart) {
    ASSERT_TRUE(add("a", 1) && add("b", 2) && add("c", 3) && add("d", 4));
    GameSession_deleteLevelSet(session, FIRST + 1);
    // With "b" gone, "c" has moved up to this index, and "d" to the one after it.
    EXPECT_TRUE(replace(FIRST + 1, 5));
    session->levelSets[FIRST + 2]->name[0] = 'e';
    GameSession_levelSetNameUpdated(session, FIRST + 2);
    EXPECT_EQ(listed(), "a:1 c:5 e:4 ");
    restart();
    EXPECT_EQ(listed(), "a:1 c:5 e:4 ");
    // A new name changes the title inside the file, not the file's own name.
    EXPECT_EQ(lastPath(), levelFolder + "/d.lvl");
    EXPECT_FALSE(fs::exists(levelFolder + "/b.lvl"));

    session->selectedLevelSetIndex = FIRST + 2;
    GameSession_deleteLevelSet(session, FIRST + 2);
    // The last set was selected, so the selection moves down to one that still exists.
    EXPECT_EQ(session->selectedLevelSetIndex, FIRST + 1);
    restart();
    EXPECT_EQ(listed(), "a:1 c:5 ");
}

TEST_F(GameSessionTest, OnlyThePlayersSetsCanBeChanged) {
    ASSERT_TRUE(add("a"));
    // The last built-in set, and the index just past the player's only set.
    for (unsigned index : {FIRST - 1, FIRST + 1}) {
        GameSession_deleteLevelSet(session, index);
        GameSession_levelSetNameUpdated(session, index);
        EXPECT_FALSE(GameSession_replaceLevelSetAtIndex(session, index, makeLevelSet("b").get()));
    }
    EXPECT_EQ(listed(), "a:1 ");
}

TEST_F(GameSessionTest, TitlesBecomeSafeFileNamesAndComeBackUnchanged) {
    const std::string longest(LEVEL_SET_TITLE_LENGTH_MAX, 'x');
    // All titles are added to one folder in this order, so the three "untitled" ones collide and
    // get numbers. An ending of ".lvl" isn't doubled, separators and other characters that Windows
    // forbids become underscores, and its device names get one in front, even before a space or
    // dot. "COM10" and "Console" aren't device names and stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"untitled.lvl", "untitled.lvl"},
        {"untitled.lvl", "untitled-1.lvl"},
        {"untitled", "untitled-2.lvl"},
        {"v1.2.lvl", "v1.2.lvl"},
        {".hidden", ".hidden.lvl"},
        {"", ".lvl"},
        {"..", "..lvl"},
        {"../../up.lvl", ".._.._up.lvl"},
        {"..\\up.lvl", ".._up.lvl"},
        {"/root", "_root.lvl"},
        {"C:<a>|\"b\"?*\n", "C__a___b____.lvl"},
        {"%s%n", "%s%n.lvl"},
        {"CON", "_CON.lvl"},
        {"nul.lvl", "_nul.lvl"},
        {"Aux .old.lvl", "_Aux .old.lvl"},
        {"com1", "_com1.lvl"},
        {"LPT9", "_LPT9.lvl"},
        {"CONOUT$", "_CONOUT$.lvl"},
        {"COM10", "COM10.lvl"},
        {"Console", "Console.lvl"},
        {"caf\xE9", "caf\xE9.lvl"},
        {longest, longest + ".lvl"},
    };
    std::string expected;
    for (const auto &[title, fileName] : cases) {
        ASSERT_TRUE(add(title)) << title;
        EXPECT_EQ(lastPath(), levelFolder + '/' + fileName);
        expected += title + ":1 ";
    }
    restart();
    EXPECT_EQ(listed(), expected);
    // Nothing else appeared in the user's folder, so no title led out of the level folder.
    EXPECT_EQ(user.names(), (std::vector<std::string>{"drenchfall", "drenchfall_preferences.json"}));
}

TEST_F(GameSessionTest, ThereIsRoomForTwentyEightSets) {
    for (unsigned count = 1; count <= 24; count++) {
        ASSERT_TRUE(add("set", count));
    }
    const std::string full = listed();
    EXPECT_FALSE(add("more"));
    EXPECT_FALSE(fs::exists(levelFolder + "/more.lvl"));

    // A longer list keeps the first that can be read, and the file keeps the rest.
    AssociativeArray *stored = valueGetAssociativeArray(Preferences_get(session->preferences, "imported_levels"));
    // The unreadable entry comes before the last sets and the readable one after them. Only if
    // "lost" takes no place do all 24 sets fit, and then "more" is the one left out.
    associativeArrayInsert(stored, 3, "lost", valueCreateString("lost.lvl", DATA_WHOLE_STRING, false, false));
    associativeArrayAppend(stored, "more", valueCreateString("easy.lvl", DATA_WHOLE_STRING, false, false));
    GameSession_savePreferences(session);
    restart();
    EXPECT_EQ(session->levelSetCount, 28u);
    EXPECT_EQ(listed(), full);
    GameSession_savePreferences(session);
    EXPECT_NE(contentsOf(preferencesFile).find("lost.lvl"), std::string::npos);

    // The list now has an entry more than the session has sets, so position and index differ here.
    // The file removed must still be this set's own, the 24th, which is set-23.lvl.
    GameSession_deleteLevelSet(session, 27);
    EXPECT_FALSE(fs::exists(levelFolder + "/set-23.lvl"));
    EXPECT_TRUE(add("more"));
}

TEST_F(GameSessionTest, InADeepFolderNamesAreShortenedAndStayApart) {
    // Room for "/drenchfall/", twelve letters, ".lvl" and the draft's ending.
    const std::string folder =
        newFolderWithPathLength(PATH_LENGTH_MAX - 28 - std::string_view(SAVE_DRAFT_ENDING).size());
    const ScopedVariable deep("APPDATA", folder.c_str());
    const std::string title(LEVEL_SET_TITLE_LENGTH_MAX, 'x');
    ASSERT_TRUE(add(title, 1));
    EXPECT_EQ(lastPath(), folder + "/drenchfall/xxxxxxxxxxxx.lvl");
    // The draft is the longest path used while saving, and it exactly reaches the limit.
    EXPECT_EQ((lastPath() + SAVE_DRAFT_ENDING).size(), PATH_LENGTH_MAX);
    ASSERT_TRUE(add(title, 2));
    // The number takes two of the twelve letters instead of lengthening the name.
    EXPECT_EQ(lastPath(), folder + "/drenchfall/xxxxxxxxxx-1.lvl");
    restart();
    EXPECT_EQ(listed(), title + ":1 " + title + ":2 ");

    // Twelve bytes would end in the middle of a two-byte character, so it is dropped whole.
    EXPECT_EQ(unusedLevelSetPath("xxxxxxxxxxx\xC3\xA9"), folder + "/drenchfall/xxxxxxxxxxx.lvl");
    // The underscore counts towards the twelve bytes: it, "CON" and eight spaces.
    EXPECT_EQ(unusedLevelSetPath("CON          x"), folder + "/drenchfall/_CON        .lvl");
}

TEST_F(GameSessionTest, NothingIsReadOrWrittenThroughACutPath) {
    setSwitch(PREFERENCE_FULLSCREEN, true);
    GameSession_savePreferences(session);
    const std::string saved = contentsOf(preferencesFile);
    const std::string folder = newFolderWithPathLength(244);
    // The full path has 244 + 28 = 272 bytes. A file with the fullscreen switch on waits under the
    // name that cutting it would give, so reading it would show in the switch and writing it in
    // its contents.
    const std::string cutPath = (folder + "/drenchfall_preferences.json").substr(0, PATH_LENGTH_MAX);
    putFile(cutPath, saved);

    const ScopedVariable deep("APPDATA", folder.c_str());
    restart();
    EXPECT_FALSE(GameSession_isEnabled(session, PREFERENCE_FULLSCREEN));
    EXPECT_TRUE(errorsOf([&] { GameSession_savePreferences(session); }).starts_with(SAVE_ERROR));
    EXPECT_EQ(contentsOf(cutPath), saved);
    EXPECT_EQ(unusedLevelSetPath("a"), std::nullopt);
    EXPECT_FALSE(add("a"));
}

TEST_F(GameSessionTest, AUserFolderThatIsMissingOrNoFolderTakesNothing) {
    putFile(user.path("file"), "");
    for (const char *name : {"missing/folder", "file"}) {
        const ScopedVariable unusable("APPDATA", user.path(name).c_str());
        // A start makes no complaint about a folder that it can't use; only saving does.
        EXPECT_EQ(errorsOf([&] { restart(); }), "");
        EXPECT_FALSE(add("a"));
        EXPECT_EQ(listed(), "");
        EXPECT_EQ(session->importedLevels->count, 0u);
        EXPECT_TRUE(errorsOf([&] { GameSession_saveControlBindings(session); }).starts_with(SAVE_ERROR));
    }
    EXPECT_EQ(user.names(), std::vector<std::string>{"file"});
}

TEST_F(GameSessionTest, ASetThatCannotBeWrittenDoesNotReplaceTheOldOne) {
    ASSERT_TRUE(add("a", 1));
    fs::remove_all(levelFolder);
    // A plain file under the folder's name makes every write into it fail.
    putFile(levelFolder, "in the way");
    EXPECT_FALSE(replace(FIRST, 2));
    EXPECT_FALSE(add("b"));
    EXPECT_EQ(listed(), "a:1 ");

    // Deleting works even though the set's file is already gone.
    GameSession_deleteLevelSet(session, FIRST);
    EXPECT_EQ(listed(), "");
}

TEST_F(GameSessionTest, ASetThatTheNextStartWouldNotFindIsNotAdded) {
    // A folder under the file's name makes saving the preferences fail, after the level file has
    // been written. That file must then be removed again.
    fs::create_directory(preferencesFile);
    EXPECT_TRUE(errorsOf([&] { EXPECT_FALSE(add("a")); }).starts_with(SAVE_ERROR));
    EXPECT_EQ(listed(), "");
    EXPECT_TRUE(fs::is_empty(levelFolder));

    fs::remove(preferencesFile);
    GameSession_savePreferences(session);
    // The entry was taken out of the list in memory too, or this later save would bring it back.
    EXPECT_EQ(contentsOf(preferencesFile).find("a.lvl"), std::string::npos);
}
