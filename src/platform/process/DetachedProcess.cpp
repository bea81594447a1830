/*
 * Spawns a program and leaves a detached thread waiting for it, so the caller returns at once and
 * no zombie remains.
 */
#include "platform/process/DetachedProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace ll {

bool StartDetached(std::vector<std::string> args) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    // The list must end in null; its pointers reach into args, which outlives the spawn.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace ll
