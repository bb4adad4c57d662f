#pragma once

#include "game/Screens.h"
#include "game/Target.h"
#include "tests/support/Environment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"
#include "tests/support/scripted/shell/ScriptedShell.h"

// The whole game in a 640 x 480 window on the scripted shell, so that window positions are frame positions. It is made
// from the repository's root, and makes no sound. One may exist at a time.
class ScriptedGame : public ScriptedShell {
public:
    // With a new, empty per-user folder, or with the one given: a second game on the same folder is a restart.
    explicit ScriptedGame(const std::string &userFolder = "");
    ~ScriptedGame();

    // Starts the game and paints the main menu.
    void start();

    GameSession *session() const { return Target_session(); }
    ScreenIndex currentScreen() const;

    template <typename Type>
    Type *screen(ScreenIndex index) const {
        return static_cast<Type *>(Target_screenManager()->screens[index]);
    }

    // Each key is pressed and released, and the frame painted if the game asks for that.
    void pressKeys(std::initializer_list<unsigned> keyCodes);
    // Presses and releases the button, with frames enough for the game to see both.
    void tap(ScriptedGamepad &pad, unsigned buttonID);

    // Gives the session a set of the player's with copies of these levels, selects it and returns its index.
    unsigned addLevelSet(std::span<const LevelModel> levels, const char *title = "test");

    // Whether some pixel of this part of the last painted frame has the colour, taken as opaque.
    bool shows(ColorRGBA color, PixelRect area = WHOLE_FRAME) const;

    // What APPDATA is set to.
    const std::string &userFolder() const { return folder; }

private:
    TemporaryFolder ownFolder;
    std::string folder;
    ScopedVariable appData;
    std::filesystem::path startingFolder;
    ScopedVariable noSoundCards;
};
