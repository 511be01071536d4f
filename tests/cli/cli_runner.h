/*
 * Starts the torva8 binary built for the tests with posix_spawn, so its argument words reach it as
 * they are with no shell, stdin from /dev/null and stdout and stderr sent to two files in a
 * temporary directory. It waits for the process, then returns the exit status with both outputs
 * read back from those files. runIn puts the --prg option of a TempTree before the command words,
 * so the command works on that tree's program directory.
 */
#pragma once
// Runs the built torva8 binary with arguments (no shell) and captures its output.

#include "temp_tree.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace torva::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliResult runTorva(const std::vector<std::string>& args) {
    TempDir io;
    const std::string outPath = (io.path() / "out").string();
    const std::string errPath = (io.path() / "err").string();
    std::vector<std::string> all = {TORVA8_BIN};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    CliResult r;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        // A process ended by a signal reports 128 plus the signal number, as a shell would; status
        // stays -1 when the spawn itself fails, and out and err are then read from files the child
        // never wrote.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    posix_spawn_file_actions_destroy(&fa);
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
}

// Runs with --prg set to the tree's program directory.
inline CliResult runIn(const TempTree& tree, std::vector<std::string> args) {
    args.insert(args.begin(), {"--prg", tree.prg()});
    return runTorva(args);
}

} // namespace torva::test
