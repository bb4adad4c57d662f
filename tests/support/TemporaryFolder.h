#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The names of what lies directly in a folder, sorted.
std::vector<std::string> namesIn(const std::string &folder);

// A new, empty folder that is removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
    ~TemporaryFolder();

    std::string path() const { return folder.generic_string(); }
    std::string path(const std::string &name) const { return path() + "/" + name; }

    std::vector<std::string> names() const { return namesIn(path()); }

private:
    std::filesystem::path folder;
};
