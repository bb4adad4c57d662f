/*
 * Checks the text format in which pictures are drawn and the step that makes the shipped pictures
 * from it. A fixture reads a small palette, and its helpers turn source text into named pictures
 * and these back into palette characters, so that expected pictures can be written as strings. Its
 * mistakes collect in one list over all the reads of a test. The last test works on a copy of the
 * real sources, with two of them spoiled.
 */
#include "tools/resources/pictures/PictureSource.h"

#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/resources/pictures/PictureResources.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr const char *PALETTE = ". 00000000\n K 000000 ink\n G 808080\n W ffffff\n w ffffff80\n v ffffffbf";

struct PictureSource : testing::Test {
    // Has to come before the palette, whose initializer already writes to it; members are
    // initialized in the order of their declaration.
    Mistakes mistakes;
    Palette palette = readPalette(splitSource("palette", PALETTE, mistakes));

    NamedPictures read(std::string_view text) {
        NamedPictures pictures;
        readPictures(splitSource("art", text, mistakes), palette, pictures);
        return pictures;
    }

    // Its rows in the palette's characters, each followed by a blank.
    std::string lettersOf(const Picture &picture) const {
        std::string letters;
        for (int y = 0; y < picture.height; y++, letters += ' ') {
            for (int x = 0; x < picture.width; x++) {
                auto found = std::ranges::find(palette, picture.at(x, y), &Palette::value_type::second);
                // A color that is not in the palette shows as a question mark, so a wrong blend
                // cannot pass for a known one.
                letters += found == palette.end() ? '?' : found->first;
            }
        }
        return letters;
    }
};

TEST_F(PictureSource, PaintsWhatItDescribes) {
    // Pictures stand side by side, one word of each row apiece: dot is G over a clear pixel, and
    // hook is KW over K and a clear pixel.
    const std::string parts = "pictures 2 dot hook\n G KW\n . K.\n";
    // The hook drawn at -1 loses its left column, and its clear pixel leaves the G below. From K
    // to W in three rows the middle is 808080, which is G. Half-clear w over w has an alpha of 128
    // + 128 * 127 / 255, which is 191 without the fraction, or bf, so v. Shapes take the pixels
    // whose middles lie inside: the triangle's edge is at x = 1, 3 and 5 for the three rows, which
    // gives one, three and five pixels.
    const std::pair<const char *, const char *> cases[] = {
        {"mirror it hook", "WK .K "},
        {"enlarge it hook 2", "KKWW KKWW KK.. KK.. "},
        {"scene it 3 2\n box G 0 0 3 2\n draw hook -1 0\n draw hook 2 1", "WGG GGK "},
        {"scene it 4 3\n tile hook 1 0 3 3", ".KWK .K.K .KWK "},
        {"scene it 1 3\n box KW 0 0 1 3", "K G W "},
        {"scene it 3 1\n box K 0 0 1 1\n box w 0 0 3 1\n box w 2 0 1 1", "Gwv "},
        {"scene it 4 4\n disc W 2 2 2", ".WW. WWWW WWWW .WW. "},
        {"scene it 6 3\n shape W 0 0  6 3  0 3", "W..... WWW... WWWWW. "},
    };
    for (auto [text, expected] : cases) {
        EXPECT_EQ(lettersOf(read(parts + text)["it"]), expected) << text;
    }
    EXPECT_EQ(mistakes, Mistakes{});
}

TEST_F(PictureSource, GivesAMistakeItsLineAndReason) {
    // In the third case a is still tiled after the bad row without a second mistake. The shape has
    // seven numbers, so its last corner lacks a y, which is read as an empty word.
    const std::pair<const char *, const char *> cases[] = {
        {"pictures 2 a\n KK\n K", R"(art:3: expected 2 pixels, but got "K")"},
        {"pictures 1 a\n KZ", R"(art:2: the palette has no color "Z")"},
        {"pictures 2 a b\n K K\n K\n scene c 1 1\n tile a 0 0 1 1", "art:3: expected a row of 2 picture(s)"},
        {"pictures 2 a\n K", "art:1: expected 2 rows, but the file ends"},
        {"pictures 1 a a\n K K", R"(art:1: there is already a picture "a")"},
        {"pictures 1", R"(art:1: expected "pictures <height> <name>...")"},
        {"scene a 0 1", R"(art:1: expected a whole number from 1 to 1024, but got "0")"},
        {"box K 0 0 1 1", "art:1: there is no scene to paint on"},
        {"scene a 1 1\n tile b 0 0 1 1", R"(art:2: there is no picture "b")"},
        {"scene a 1 1\n disc KGW 0 0 1", R"(art:2: expected one color or two, but got "KGW")"},
        {"scene a 1 1\n shape K 0 0 1 1 0 1 1", R"(art:2: expected a whole number from -1024 to 1024, but got "")"},
        {"smudge", R"(art:1: there is no command "smudge")"},
    };
    for (auto [text, expected] : cases) {
        // The list belongs to the fixture and would carry over from the case before.
        mistakes.clear();
        read(text);
        EXPECT_EQ(mistakes, Mistakes{expected});
    }
}

TEST_F(PictureSource, RefusesABadPalette) {
    readPalette(splitSource("palette", "K 000000\nK 111111\nA 12345\nB 12345g\nCC 123456", mistakes));
    const std::string form = ": expected a character, then RRGGBB or RRGGBBAA";
    EXPECT_EQ(mistakes, (Mistakes{R"(palette:2: there is already a color "K")", "palette:3" + form, "palette:4" + form,
                                  "palette:5" + form}));
}

TEST(PictureResources, RefusesAMissingGlyphAndALogoOfAnotherSize) {
    TemporaryFolder root;
    std::filesystem::create_directory(root.path("assets"));
    std::filesystem::copy("assets/pictures", root.path("assets/pictures"));
    std::string font = contentsOf("assets/pictures/font.txt");
    // Turns the name Q into QQ, which leaves the font without a Q. If the text were not found,
    // replace would throw and the test would fail.
    putFile(root.path("assets/pictures/font.txt"), font.replace(font.find(" Q R "), 2, " QQ"));
    putFile(root.path("assets/pictures/logo.txt"), "scene splash_text 256 256");

    Build build{root.path()};
    makePictureResources(build);
    EXPECT_EQ(build.mistakes,
              (Mistakes{R"(assets/pictures/logo.txt: expected a picture "splash_text", 512 wide and 256 high)",
                        R"(assets/pictures/font.txt: expected a picture "Q", 13 high)"}));
}

} // namespace
