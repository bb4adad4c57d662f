/*
 * Gives each test a session of its own, with the game's resources as the current folder and
 * APPDATA pointing to an empty temporary folder. Tests change the player's level sets with add and
 * replace and read them back as text with listed. After restart a new session works over the same
 * player folder, so what it lists has come from files. The current folder belongs to the whole
 * process, so relative paths in a test depend on whether useOtherResources has been called.
 */
#pragma once

#include "game/model/LevelFileIO.h"
#include "game/session/GameSession.h"
#include "tests/support/Environment.h"
#include "tests/support/Files.h"
#include "tests/support/Output.h"
#include "tests/support/Owned.h"
#include "tests/support/TemporaryFolder.h"

// A session that works in the game's resource folder, for a player whose own folder is empty.
class SessionFixture : public testing::Test {
protected:
    // The members are initialized before this body runs, so `repository` still gets the starting
    // folder, and APPDATA is already set when the session is created.
    SessionFixture() {
        std::filesystem::current_path("Resources");
        restart();
    }

    // The session goes while its folders still exist, and the process leaves `otherResources`
    // before that folder's destructor runs.
    ~SessionFixture() override {
        stop();
        std::filesystem::current_path(repository);
    }

    void restart() {
        stop();
        session = GameSession_create();
    }

    // From now on resources are looked for in `otherResources`.
    void useOtherResources(std::initializer_list<const char *> filesToCopy) {
        for (const char *file : filesToCopy) {
            std::filesystem::copy_file(repository / "Resources" / file, otherResources.path(file));
        }
        std::filesystem::current_path(otherResources.path());
    }

    // Sets are told apart by their number of levels.
    static Owned<LevelSetModel> makeLevelSet(const std::string &title, unsigned levelCount = 1) {
        auto levelSet = owned(LevelSetModel_create(title.c_str()));
        while (levelSet->levelCount < levelCount) {
            LevelSetModel_addLevelAtIndex(levelSet.get(), LevelModel_create(), 0);
        }
        return levelSet;
    }

    bool add(const std::string &title, unsigned levelCount = 1) {
        auto levelSet = makeLevelSet(title, levelCount);
        // The session owns the set only if it accepted it. On failure && stops before release(),
        // and `levelSet` still frees it.
        return GameSession_addLevelSet(session, levelSet.get()) && levelSet.release() != nullptr;
    }

    bool replace(unsigned index, unsigned levelCount) {
        // Keeps the old title, so only the number of levels changes.
        auto levelSet = makeLevelSet(GameSession_levelSetTitle(session, index), levelCount);
        return GameSession_replaceLevelSetAtIndex(session, index, levelSet.get()) && levelSet.release() != nullptr;
    }

    // The player's sets, as "title:levels title:levels ".
    std::string listed() const {
        std::string list;
        for (unsigned index = BUILT_IN_LEVEL_SET_COUNT; index < session->levelSetCount; index++) {
            list += GameSession_levelSetTitle(session, index);
            list += ':' + std::to_string(session->levelSets[index]->levelCount) + ' ';
        }
        return list;
    }

    void setSwitch(const char *key, bool on) { Preferences_set(session->preferences, key, valueCreateBoolean(on)); }

    // The order of these members matters: this one must be read before the constructor changes
    // folder, and `user` must exist before the two that use its path.
    const std::filesystem::path repository = std::filesystem::current_path();
    const TemporaryFolder otherResources;
    const TemporaryFolder user;
    const ScopedVariable appData{"APPDATA", user.path().c_str()};
    const std::string preferencesFile = user.path("drenchfall_preferences.json");
    GameSession *session = nullptr;

private:
    // The audio manager never gives its sounds back.
    void stop() {
        if (session == nullptr) {
            return;
        }
        // Goes from the end of the list, where a font stands after its atlas and texture. A
        // resource that stays listed after one release gets another turn.
        for (ResourceManager *manager = session->resourceManager; manager->resourceCount > 0;) {
            const LoadedResource &last = manager->resources[manager->resourceCount - 1];
            ResourceManager_releaseResource(manager, last.typeName, std::string(last.name).c_str());
        }
        disposeObject(session);
    }
};
