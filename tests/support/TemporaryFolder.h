#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A new, empty folder that is removed with everything in it when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
    ~TemporaryFolder();

    std::string path() const { return folder.generic_string(); }
    std::string path(const std::string &name) const { return path() + "/" + name; }

    // The names of what lies directly in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path folder;
};
