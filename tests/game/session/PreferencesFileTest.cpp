/*
 * Checks what a start makes of the preferences file, from none at all to damaged ones. The fixture
 * turns switches, key bindings and level sets into one string, so a single comparison shows that
 * nothing else moved. Tests write a file or change settings, restart the session and compare that
 * string with the defaults. A file that can't be read as a whole counts for nothing, while a
 * readable one loses only the values of the wrong kind.
 */
#include "framework/core/json/JSONParser.h"
#include "tests/game/session/SessionFixture.h"

namespace {

// Both strings have the form that the fixture's functions give, with a space after every entry so
// that they can be joined.
constexpr char DEFAULT_SWITCHES[] = "play_sound play_music vsync_fullscreen ";
constexpr char DEFAULT_KEYS[] = "left:80 right:79 down:81 up:82 jump:44 action:82 pause:19 ";

class PreferencesFileTest : public SessionFixture {
protected:
    std::string switchesOn() const {
        std::string on;
        for (const char *key : {"play_sound", "play_music", "integer_scale", "linear_filter", "fullscreen",
                                "vsync_window", "vsync_fullscreen"}) {
            on += GameSession_isEnabled(session, key) ? std::string(key) + ' ' : "";
        }
        return on;
    }

    std::string keys() const {
        std::string bound;
        for (const InputKeyBinding &key :
             std::span(session->inputMap->keyBindings, session->inputMap->keyBindingCount)) {
            bound += std::string(key.action) + ':' + std::to_string(key.keyCode) + ' ';
        }
        return bound;
    }

    std::string state() const { return switchesOn() + keys() + listed(); }

    void changeEverything() {
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(add("Mine"));
        setSwitch(PREFERENCE_PLAY_SOUND, false);
        setSwitch(PREFERENCE_FULLSCREEN, true);
        // This adds a second key for jumping, listed after the defaults, and keeps the first.
        InputMap_bindKey(session->inputMap, Atom_fromString(ACTION_JUMP), 4);
        GameSession_saveControlBindings(session);
    }

    const std::string defaults = std::string(DEFAULT_SWITCHES) + DEFAULT_KEYS;
};

std::string describe(const InputGamepadMap &pad) {
    std::ostringstream text;
    // The IDs are in hexadecimal; the axis and button numbers after them must be decimal again.
    text << std::hex << pad.vendorID << '/' << pad.productID << std::dec;
    for (const InputAxisBinding &axis : std::span(pad.axisBindings, pad.axisBindingCount)) {
        text << ' ' << axis.action << ':' << axis.axisID << ',' << axis.triggerThreshold << ','
             << axis.releaseThreshold;
    }
    for (const InputButtonBinding &button : std::span(pad.buttonBindings, pad.buttonBindingCount)) {
        text << ' ' << button.action << ':' << button.buttonID;
    }
    return text.str();
}

// The entries are a flat list of name, type and value, three items for each setting.
std::string table(const std::string &entries) {
    return R"(["structure", [)" + entries + "]]";
}

} // namespace

TEST_F(PreferencesFileTest, AFirstStartHasTheDefaultsAndWritesNothing) {
    EXPECT_EQ(state(), defaults);
    ASSERT_EQ(session->inputMap->gamepadMapCount, 2u);
    // An axis triggers at half its range and releases at 0.375, so a stick resting near the
    // threshold doesn't flicker. The sign gives the direction, and "up" is positive on this pad
    // but negative on the next.
    EXPECT_EQ(describe(session->inputMap->gamepadMaps[0]),
              "45e/28e left:0,-0.5,-0.375 right:0,0.5,0.375 "
              "down:1,-0.5,-0.375 up:1,0.5,0.375 jump:10 action:12 pause:4");
    EXPECT_EQ(describe(session->inputMap->gamepadMaps[1]), "54c/5c4 left:4,-0.5,-0.375 right:4,0.5,0.375 "
                                                           "down:5,0.5,0.375 up:5,-0.5,-0.375 jump:1 action:0 pause:9");
    // The defaults live in memory until something is saved.
    EXPECT_TRUE(user.names().empty());
}

TEST_F(PreferencesFileTest, WhatIsSavedComesBack) {
    changeEverything();
    const std::string pad = describe(session->inputMap->gamepadMaps[1]);
    restart();
    EXPECT_EQ(state(), std::string("play_music fullscreen vsync_fullscreen ") + DEFAULT_KEYS + "jump:4 Mine:1 ");
    EXPECT_EQ(describe(session->inputMap->gamepadMaps[1]), pad);

    JSONNode *root = JSONParser_loadFile(preferencesFile.c_str(), nullptr);
    ASSERT_NE(root, nullptr);
    std::string order;
    // Every third item is a name. The order is checked as well, so a change in how the table is
    // laid out shows up here.
    for (size_t index = 0; index < root->subitems[1].count; index += 3) {
        order += std::string(root->subitems[1].subitems[index].string) + ' ';
    }
    JSONNode_dispose(root);
    EXPECT_EQ(order, "integer_scale fullscreen vsync_fullscreen play_music play_sound imported_levels input_map "
                     "vsync_window linear_filter ");
}

TEST_F(PreferencesFileTest, AnEmptyOrCutFileGivesTheDefaults) {
    changeEverything();
    const std::string whole = contentsOf(preferencesFile);
    // Cutting before the last bracket keeps even the longest piece incomplete, whatever follows
    // the bracket. Step 0 gives an empty file.
    const size_t lastBracket = whole.rfind(']');
    for (size_t step = 0; step <= 20; step++) {
        putFile(preferencesFile, whole.substr(0, lastBracket * step / 20));
        EXPECT_EQ(errorsOf([&] { restart(); }), "");
        EXPECT_EQ(state(), defaults) << step;
    }
}

TEST_F(PreferencesFileTest, AHostileFileGivesTheDefaultsAndDoesNotSpoilTheNextSave) {
    std::string deep;
    // Arrays nested 5000 deep, to be closed by as many brackets, test that the reader limits its
    // depth.
    for (int level = 0; level < 5000; level++) {
        deep += R"("DATA_TYPE_ARRAY", [)";
    }
    // These go from bytes that aren't text, through a wrong root or type name, to values that
    // don't fit their type, such as 1e999 for a double. Several put a valid "play_sound" of false
    // before the bad entry: it must not take effect, since the file is refused as a whole. Others
    // are well formed but hold the wrong kind of value for their setting.
    const std::string files[] = {
        std::string("\xFF\xFE\0\1", 4),
        R"({"play_sound": false})",
        R"(["array", ["DATA_TYPE_BOOLEAN", false]])",
        R"(["dictionary", ["play_sound", "DATA_TYPE_BOOLEAN", false]])",
        table(R"("play_sound", "DATA_TYPE_BOOLEAN", false, "play_music", "DATA_TYPE_POINTER", 1)"),
        table(R"("play_sound", "DATA_TYPE_BOOLEAN", "no")"),
        table(R"("play_sound", "DATA_TYPE_STRING", "yes", "play_music", "DATA_TYPE_ARRAY", [],
                 "fullscreen", "DATA_TYPE_INT32", 7)"),
        table(R"("input_map", "DATA_TYPE_INT8", 1, "imported_levels", "DATA_TYPE_STRING", "easy.lvl")"),
        table(R"("input_map", "DATA_TYPE_ARRAY", [], "imported_levels", "DATA_TYPE_HASH_TABLE", [])"),
        table(R"("input_map", "DATA_TYPE_HASH_TABLE", ["format_version", "DATA_TYPE_UINT16", 3,
                 "keyboard_bindings", "DATA_TYPE_ARRAY", ["DATA_TYPE_INT8", 1]])"),
        table(R"("imported_levels", "DATA_TYPE_ASSOCIATIVE_ARRAY", ["a", "DATA_TYPE_INT8", 1, "b", "DATA_TYPE_STRING",
                 "", "c", "DATA_TYPE_STRING", ".", "d", "DATA_TYPE_STRING", "sounds.json"])"),
        table(R"("other", "DATA_TYPE_STRING", null)"),
        table(R"("other", "DATA_TYPE_DOUBLE", 1e999)"),
        table(R"("other", "DATA_TYPE_FLOAT", 1e300)"),
        table(R"("other", )" + deep + std::string(5000, ']')),
    };
    for (const std::string &file : files) {
        // The deeply nested file would flood the output, so only its beginning is shown.
        SCOPED_TRACE(file.substr(0, 200));
        putFile(preferencesFile, file);
        EXPECT_EQ(errorsOf([&] { restart(); }), "");
        EXPECT_EQ(state(), defaults);

        // Saving from here must write a sound file, with nothing of the hostile one left. The next
        // pass overwrites it, so each starts afresh.
        EXPECT_TRUE(add("Mine"));
        restart();
        EXPECT_EQ(state(), defaults + "Mine:1 ");
    }
}

TEST_F(PreferencesFileTest, AMistypedSwitchCostsNothingElse) {
    putFile(preferencesFile,
            table(R"("play_sound", "DATA_TYPE_STRING", "", "play_music", "DATA_TYPE_BOOLEAN", false)"));
    restart();
    // The string in place of a boolean leaves sound at its default, on, while the valid entry
    // after it still turns the music off.
    EXPECT_EQ(switchesOn(), "play_sound vsync_fullscreen ");
}
