/*
 * Reads sources, gathers outputs in memory, and compares them with the files on disk or replaces
 * those files. Reading and adding record mistakes instead of stopping, so one run can report
 * several. The outputs have to be added before checking or writing, since those steps look only at
 * what has been gathered by then.
 */
#include "tools/resources/Build.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// An empty file gives an empty string, while one that cannot be opened or read to its full size
// gives nothing.
std::optional<std::string> readFile(const fs::path &path) {
    std::error_code error;
    uintmax_t size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const fs::path &path, const std::string &bytes) {
    // This error can be ignored, because without the folder the file fails to open and the result
    // is false anyway.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a failure there still shows in good().
    file.close();
    return file.good();
}

std::vector<std::string> changedOutputs(const Build &build) {
    std::vector<std::string> paths;
    for (const auto &[path, bytes] : build.outputs) {
        // A file that cannot be read compares unequal to any bytes, so a missing output counts as
        // changed.
        if (readFile(build.root / path) != bytes) {
            paths.push_back(path);
        }
    }
    return paths;
}

} // namespace

std::string Build::bytesOf(const std::string &path) {
    std::optional<std::string> bytes = readFile(root / path);
    if (!bytes) {
        mistakes.push_back(path + ": cannot be read");
    }
    return bytes.value_or("");
}

std::vector<SourceLine> Build::linesOf(const std::string &path) {
    return splitSource(path, bytesOf(path), mistakes);
}

std::vector<std::string> Build::filesIn(const std::string &folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the loop is skipped.
    for (const fs::directory_entry &entry : fs::directory_iterator(root / folder, error)) {
        std::string path = (folder / entry.path().filename()).string();
        if (path.ends_with(extension)) {
            paths.push_back(path);
        }
    }
    if (error) {
        mistakes.push_back(folder + ": cannot be read");
    }
    // Directory order is unspecified; sorting gives the groups the same order on every system.
    std::ranges::sort(paths);
    return paths;
}

void Build::add(const std::string &path, std::string bytes) {
    // The first bytes stay when a path is added again.
    if (!outputs.emplace(path, std::move(bytes)).second) {
        mistakes.push_back(path + ": is made twice");
    }
}

void Build::check() {
    for (const std::string &path : changedOutputs(*this)) {
        mistakes.push_back(path + ": does not match its sources; run scripts/resources");
    }
}

void Build::checkForStrays() {
    for (const std::string &path : filesIn("Resources")) {
        if (!outputs.contains(path)) {
            mistakes.push_back(path + ": is made from no source; delete it");
        }
    }
}

// Every draft is written before any is renamed, so that a full disk changes nothing either.
void Build::write() {
    std::vector<std::string> paths = changedOutputs(*this);
    auto draftOf = [this](const std::string &path) { return root / (path + ".draft"); };
    for (const std::string &path : paths) {
        // One failed draft is a mistake, which stops further drafts here and every rename below.
        if (mistakes.empty() && !writeFile(draftOf(path), outputs[path])) {
            mistakes.push_back(path + ": cannot be written");
        }
    }
    // This loop runs even after a mistake, because it also clears away the drafts.
    for (const std::string &path : paths) {
        std::error_code error;
        if (mistakes.empty()) {
            fs::rename(draftOf(path), root / path, error);
        }
        if (error) {
            mistakes.push_back(path + ": cannot be replaced");
        }
        // After a successful rename there is no draft left, and removing a missing file does
        // nothing.
        fs::remove(draftOf(path), error);
    }
}
