#pragma once

#include "tools/resources/Source.h"

#include <filesystem>
#include <map>

// One run of the tool: what it reads, and what it has made so far. Every path is relative to the repository's root,
// as in "assets/music.txt" and "Resources/music.ogg".
struct Build {
    std::filesystem::path root;
    std::map<std::string, std::string> outputs; // path to bytes; nothing reaches the disk before `write`
    Mistakes mistakes;

    // A source's bytes or lines; a mistake, and empty, when it cannot be read.
    std::string bytesOf(const std::string &path);
    std::vector<SourceLine> linesOf(const std::string &path);

    // The paths of the files in a folder that end in `extension`, sorted.
    std::vector<std::string> filesIn(const std::string &folder, std::string_view extension = "");

    void add(const std::string &path, std::string bytes);

    // Records a mistake for each output that differs from its file.
    void check();

    // Records a mistake for each file in Resources/ that is not an output.
    void checkForStrays();

    // Replaces the files that differ from their outputs, or after any mistake none.
    void write();
};
