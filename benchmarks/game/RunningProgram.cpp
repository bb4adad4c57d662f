/*
 * Starts a program with the frame probe preloaded and its standard output tied to a pipe, where a
 * byte arrives for each frame presented. The constructor sets up pipe and process, the frame calls
 * consume the bytes, and the destructor kills and reaps the process. Memory and processor time
 * come from the system's own records of that process.
 */
#include "benchmarks/game/RunningProgram.h"

#include "tests/support/Environment.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

double residentKibibytesOf(pid_t process) {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> totalPages >> residentPages;
    // The second number in statm counts resident pages, so 300 pages of 4096 bytes give 1200 KiB.
    return residentPages * getpagesize() / 1024;
}

RunningProgram::RunningProgram(const char *path) {
    // Both must be set before the spawn, as the child gets them through environ.
    const ScopedVariable appData("APPDATA", userFolder.path().c_str());
    const ScopedVariable probe("LD_PRELOAD", FRAME_PROBE_PATH);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *const arguments[] = {const_cast<char *>(path), nullptr};
    if (posix_spawn(&process, path, &actions, nullptr, arguments, environ) != 0) {
        process = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Were this end left open here, read would never see the end of the pipe, and waitForFrames
    // would hang once the program had ended.
    close(ends[1]);
    frames = ends[0];
}

RunningProgram::~RunningProgram() {
    if (process != 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    close(frames);
}

bool RunningProgram::waitForFrames(unsigned count) const {
    char mark = 0;
    while (count > 0 && read(frames, &mark, 1) == 1) {
        count--;
    }
    return count == 0;
}

unsigned RunningProgram::takeFrames() const {
    int count = 0;
    ioctl(frames, FIONREAD, &count);
    // These bytes are already waiting, so this does not block.
    waitForFrames(count);
    return count;
}

double RunningProgram::processorSeconds() const {
    clockid_t clock = 0;
    timespec time = {};
    if (clock_getcpuclockid(process, &clock) == 0) {
        clock_gettime(clock, &time);
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}
