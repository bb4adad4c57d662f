/*
 * Parses the command line, lets the wanted groups put their outputs into one Build, and then
 * checks or writes them. An unknown word returns the usage text before any group runs. Mistakes
 * made by the groups end the run before any output is compared or written.
 */
#include "tools/resources/ResourceTool.h"

namespace {

std::string usage(std::span<const ResourceGroup> groups) {
    std::string text = "Usage: scripts/resources [--check]";
    for (const ResourceGroup &group : groups) {
        text.append(" [").append(group.name).append("]");
    }
    return text;
}

} // namespace

Mistakes runResourceTool(const std::filesystem::path &root, std::span<const ResourceGroup> groups,
                         std::vector<std::string_view> arguments) {
    bool onlyCheck = std::erase(arguments, "--check") > 0;
    // This is asked after --check has been erased, so "--check" alone still covers every group.
    bool everything = arguments.empty();
    std::vector<ResourceGroup> wanted;
    for (const ResourceGroup &group : groups) {
        if (everything || std::erase(arguments, group.name) > 0) {
            wanted.push_back(group);
        }
    }
    // Known words have been erased by now, so whatever is left names no group.
    if (!arguments.empty()) {
        return {usage(groups)};
    }

    Build build{root};
    for (const ResourceGroup &group : wanted) {
        group.make(build);
    }
    if (!build.mistakes.empty()) {
        return build.mistakes;
    }

    if (onlyCheck) {
        build.check();
    } else {
        build.write();
    }
    // After a partial run, the files of the groups left out would look like strays.
    if (everything) {
        build.checkForStrays();
    }
    return build.mistakes;
}
