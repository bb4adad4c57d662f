/*
 * Runs the small command language in which pictures are written. readPictures takes one line at a
 * time, finds its Command, checks it and calls its read function, which may take further lines or
 * paint on the current scene. The Reader carries the state between commands: the unread lines, the
 * pictures by name and the scene. A mistake is reported through its line and reading goes on with
 * the next command.
 */
#include "tools/resources/pictures/PictureSource.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr int SIZE_LIMIT = 1024; // of every length and coordinate
constexpr int FACTOR_LIMIT = 8;

std::optional<Color> parseColor(std::string digits) {
    // Six digits mean an opaque color: "336699" becomes "336699ff", whose bytes are red 0x33,
    // green 0x66, blue 0x99 and alpha 0xff.
    if (digits.size() == std::string_view("RRGGBB").size()) {
        digits += "ff";
    }
    uint32_t value = 0;
    const char *last = digits.data() + digits.size();
    // The length is checked as well as the end of the number, because from_chars also accepts
    // fewer digits and stops at the first character that is not one.
    if (digits.size() != 2 * sizeof(value) || std::from_chars(digits.data(), last, value, 16).ptr != last) {
        return std::nullopt;
    }
    auto byteAt = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return Color{byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

// Lengths start at 1 because tiling takes remainders by a picture's width and height.
int lengthAt(const SourceLine &line, size_t index) {
    return line.integer(line.word(index), 1, SIZE_LIMIT);
}

// Coordinates may be negative, since painting is clipped and a shape may begin outside the scene.
Corner cornerAt(const SourceLine &line, size_t index) {
    return {line.integer(line.word(index), -SIZE_LIMIT, SIZE_LIMIT),
            line.integer(line.word(index + 1), -SIZE_LIMIT, SIZE_LIMIT)};
}

struct Reader {
    std::span<const SourceLine> unread;
    const Palette &palette;
    NamedPictures &pictures;
    // Points into the map of pictures, whose entries stay in place while others are added. It is
    // null until the first scene command.
    Picture *scene = nullptr;

    // Gives fewer lines than asked for when the file ends early, so callers that need an exact
    // count must compare.
    std::span<const SourceLine> take(size_t count) {
        std::span<const SourceLine> lines = unread.first(std::min(count, unread.size()));
        unread = unread.subspan(lines.size());
        return lines;
    }

    Picture &define(const SourceLine &line, const std::string &name, Picture picture) {
        // A repeated name is a mistake, but the new picture still replaces the old one, so the
        // command can finish.
        auto [place, isNew] = pictures.insert_or_assign(name, std::move(picture));
        if (!isNew) {
            line.fail("there is already a picture " + inQuotes(name));
        }
        return place->second;
    }

    // A copy, since a scene may draw itself.
    Picture pictureAt(const SourceLine &line, size_t index) const {
        if (auto found = pictures.find(line.word(index)); found != pictures.end()) {
            return found->second;
        }
        line.fail("there is no picture " + inQuotes(line.word(index)));
        // One clear pixel lets the command carry on after the mistake.
        return {1, 1};
    }

    Color colorOf(const SourceLine &line, char letter) const {
        if (auto found = palette.find(letter); found != palette.end()) {
            return found->second;
        }
        line.fail("the palette has no color " + inQuotes({&letter, 1}));
        return {};
    }

    Gradient gradientOf(const SourceLine &line) const {
        std::string_view letters = line.word(1);
        if (letters.size() > 2) {
            line.fail("expected one color or two, but got " + inQuotes(letters));
        }
        // "ab" runs from color a to color b, and a lone "a" serves as both ends. The word cannot
        // be empty here, as the number of words was checked before the command ran.
        Color top = colorOf(line, letters.front());
        return {top, letters.size() == 1 ? top : colorOf(line, letters.back())};
    }
};

// The picture in one column of words. Its first row sets its width.
Picture readGrid(const Reader &reader, std::span<const SourceLine> rows, size_t column) {
    Picture picture(static_cast<int>(rows[0].words[column].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.height; y++) {
        const std::string &letters = rows[y].words[column];
        if (std::ssize(letters) != picture.width) {
            rows[y].fail("expected " + std::to_string(picture.width) + " pixels, but got " + inQuotes(letters));
            // The pixels of a row with the wrong length stay clear.
            continue;
        }
        for (int x = 0; x < picture.width; x++) {
            picture.at(x, y) = reader.colorOf(rows[y], letters[x]);
        }
    }
    return picture;
}

// Several pictures stand side by side: after "pictures 2 a b" come two lines of two words, the
// first words forming a and the second b.
void readGrids(Reader &reader, const SourceLine &line) {
    size_t height = lengthAt(line, 1);
    std::span names = std::span(line.words).subspan(2);
    // The rows are taken before they are checked, so that after a mistake they are not read as
    // commands.
    std::span rows = reader.take(height);
    auto ragged = std::ranges::find_if(rows, [&](const SourceLine &row) { return row.words.size() != names.size(); });
    bool whole = rows.size() == height && ragged == rows.end();
    if (ragged != rows.end()) {
        ragged->fail("expected a row of " + std::to_string(names.size()) + " picture(s)");
    } else if (!whole) {
        line.fail("expected " + std::to_string(height) + " rows, but the file ends");
    }
    for (size_t column = 0; column < names.size(); column++) {
        // The names are defined even when the rows are unusable, so that later commands that use
        // them do not fail too.
        reader.define(line, names[column], whole ? readGrid(reader, rows, column) : Picture(1, 1));
    }
}

void readMirror(Reader &reader, const SourceLine &line) {
    reader.define(line, line.words[1], reader.pictureAt(line, 2).mirrored());
}

void readEnlarge(Reader &reader, const SourceLine &line) {
    Picture original = reader.pictureAt(line, 2);
    reader.define(line, line.words[1], original.enlarged(line.integer(line.word(3), 1, FACTOR_LIMIT)));
}

void readScene(Reader &reader, const SourceLine &line) {
    // Painting commands go to this picture until the next scene. A mirror or an enlargement of it
    // copies what has been painted up to then.
    reader.scene = &reader.define(line, line.words[1], {lengthAt(line, 2), lengthAt(line, 3)});
}

void readDraw(Reader &reader, const SourceLine &line) {
    reader.scene->draw(reader.pictureAt(line, 1), cornerAt(line, 2));
}

void readTile(Reader &reader, const SourceLine &line) {
    reader.scene->tile(reader.pictureAt(line, 1), cornerAt(line, 2), lengthAt(line, 4), lengthAt(line, 5));
}

void readBox(Reader &reader, const SourceLine &line) {
    auto [left, top] = cornerAt(line, 2);
    // The right and bottom edges lie between pixels: left 4 and width 3 give right 7, which covers
    // columns 4, 5 and 6.
    int right = left + lengthAt(line, 4);
    int bottom = top + lengthAt(line, 5);
    const Corner corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    reader.scene->fillPolygon(reader.gradientOf(line), corners);
}

void readDisc(Reader &reader, const SourceLine &line) {
    reader.scene->fillDisc(reader.gradientOf(line), cornerAt(line, 2), lengthAt(line, 4));
}

void readShape(Reader &reader, const SourceLine &line) {
    std::vector<Corner> corners;
    // Skips the command and its colors, then takes the words in pairs of x and y.
    for (size_t index = 2; index < line.words.size(); index += 2) {
        corners.push_back(cornerAt(line, index));
    }
    reader.scene->fillPolygon(reader.gradientOf(line), corners);
}

struct Command {
    std::string_view form; // one that ends in "..." takes further words
    bool paints;
    void (*read)(Reader &reader, const SourceLine &line);

    std::string_view name() const { return form.substr(0, form.find(' ')); }

    bool fits(const SourceLine &line) const {
        // The form doubles as the count: "draw <picture> <x> <y>" has three spaces, so four words.
        // Forms should therefore keep single spaces and none inside a placeholder.
        size_t count = std::ranges::count(form, ' ') + 1;
        return (form.ends_with("...") && line.words.size() > count) || line.hasWords(count, form);
    }
};

// The flag must be true for each command that uses the scene, since their read functions follow
// the pointer without a test.
constexpr Command COMMANDS[] = {
    {"pictures <height> <name>...", false, readGrids},
    {"mirror <name> <picture>", false, readMirror},
    {"enlarge <name> <picture> <factor>", false, readEnlarge},
    {"scene <name> <width> <height>", false, readScene},
    {"draw <picture> <x> <y>", true, readDraw},
    {"tile <picture> <x> <y> <width> <height>", true, readTile},
    {"box <colors> <x> <y> <width> <height>", true, readBox},
    {"disc <colors> <x> <y> <radius>", true, readDisc},
    {"shape <colors> <x> <y> <x> <y> <x> <y>...", true, readShape},
};

} // namespace

Palette readPalette(std::span<const SourceLine> lines) {
    Palette palette;
    for (const SourceLine &line : lines) {
        std::optional<Color> color = parseColor(std::string(line.word(1)));
        if (line.word(0).size() != 1 || !color) {
            line.fail("expected a character, then RRGGBB or RRGGBBAA");
        } else if (!palette.emplace(line.word(0)[0], *color).second) {
            line.fail("there is already a color " + inQuotes(line.word(0)));
        }
    }
    return palette;
}

void readPictures(std::span<const SourceLine> lines, const Palette &palette, NamedPictures &pictures) {
    // The pictures may already hold those of earlier sources, which can be drawn by name, but the
    // scene starts unset on each call.
    Reader reader{lines, palette, pictures};
    while (!reader.unread.empty()) {
        const SourceLine &line = reader.take(1).front();
        const Command *command = std::ranges::find(COMMANDS, line.word(0), &Command::name);
        if (command == std::end(COMMANDS)) {
            line.fail("there is no command " + inQuotes(line.word(0)));
        } else if (command->paints && reader.scene == nullptr) {
            line.fail("there is no scene to paint on");
        } else if (command->fits(line)) {
            command->read(reader, line);
        }
    }
}
