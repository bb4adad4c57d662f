#pragma once

#include "tools/resources/Build.h"

// Resources that are made together, and can be asked for by name on the command line.
struct ResourceGroup {
    std::string_view name;
    void (*make)(Build &build);
};

// Carries out the command line "[--check] [group...]" on the repository at `root`; no group means all of them.
Mistakes runResourceTool(const std::filesystem::path &root, std::span<const ResourceGroup> groups,
                         std::vector<std::string_view> arguments);
