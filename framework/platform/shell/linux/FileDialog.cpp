// The file dialogs are zenity's. It is started without a shell, and prints the chosen path.

#include "framework/core/utilities/SafeStrings.h"
#include "framework/core/utilities/ScopeGuard.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/linux/SDLShell.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int REPAINT_MILLISECONDS = 30;

// Each value is joined to its option, so that no name can pass as an option itself.
std::vector<std::string> commandFor(FileDialog dialog, const char *basePath, const char *name) {
    std::vector<std::string> command = {"zenity", "--file-selection"};
    if (dialog == FileDialog::SAVE) {
        command.insert(command.end(), {"--save", "--title=Save As"});
    } else {
        command.emplace_back("--title=Open");
    }
    std::string proposal = name;
    if (basePath != nullptr && basePath[0] != '\0') {
        std::error_code ignored;
        // A relative base path is resolved against the current folder: "saves" and "a.txt" in
        // /opt/game become /opt/game/saves/a.txt. An empty name leaves a closing slash, which
        // still names the folder to start in.
        proposal = std::filesystem::absolute(basePath, ignored).string() + "/" + name;
    }
    if (!proposal.empty()) {
        command.push_back("--filename=" + proposal);
    }
    return command;
}

// Returns 0 or an error number.
int spawn(std::vector<std::string> command, int output, pid_t *child) {
    // posix_spawnp wants pointers to writable words and a null pointer after the last one. The
    // command is taken by value, so these pointers refer to a copy that lives until the call is
    // over.
    std::vector<char *> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string &word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe's ends are close-on-exec, but the duplicate on standard output is not, so it
    // survives into zenity.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    int error = posix_spawnp(child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readUntilClosed(int input) {
    std::string text;
    while (true) {
        handleEventsBehindDialog();
        pollfd readable = {input, POLLIN};
        // A timeout or an interrupting signal goes round again, which lets the window behind the
        // dialog repaint about every 30 milliseconds.
        if (poll(&readable, 1, REPAINT_MILLISECONDS) <= 0) {
            continue;
        }
        char buffer[BUFSIZ];
        ssize_t count = read(input, buffer, sizeof(buffer));
        // Once the child has closed its side, poll reports the hang-up and read gives 0. A read
        // error ends the text as well.
        if (count <= 0) {
            return text;
        }
        text.append(buffer, count);
    }
}

bool endsInSuccess(pid_t child) {
    int status = 0;
    // Status 0 means a normal exit with code 0; cancelling gives another code, and death by a
    // signal is nonzero too.
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

std::string cannotStart(int error) {
    fprintf(stderr, "Error: Couldn't start zenity to show the file dialog: %s\n", strerror(error));
    return {};
}

// Empty when nothing was chosen.
std::string runDialog(const std::vector<std::string> &command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return cannotStart(errno);
    }
    ScopeGuard closer([&] { close(ends[0]); });
    pid_t child = 0;
    int error = spawn(command, ends[1], &child);
    // Our copy of the write end has to go before reading starts. While it is open the pipe has no
    // end, and readUntilClosed would not return.
    close(ends[1]);
    if (error != 0) {
        return cannotStart(error);
    }
    std::string answer = readUntilClosed(ends[0]);
    if (answer.ends_with('\n')) {
        answer.pop_back();
    }
    return endsInSuccess(child) ? answer : "";
}

} // namespace

bool ShellBackEnd_showFileDialog(FileDialog dialog, const char *basePath, char *path, unsigned maxLength) {
    std::string chosen = runDialog(commandFor(dialog, basePath, path));
    // The terminator needs room too: with a maxLength of 8, 7 characters fit. A longer choice is
    // refused, not cut, and path keeps the proposed name.
    if (chosen.empty() || chosen.size() >= maxLength) {
        return false;
    }
    strncpy_safe(path, chosen.c_str(), maxLength);
    return true;
}
