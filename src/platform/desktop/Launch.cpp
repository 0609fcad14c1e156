/*
 * Starts a program with its arguments passed as they are, and leaves a detached thread to collect
 * it.
 */
#include "platform/desktop/Launch.h"

#include "platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace tarnvale {

void Launch(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument array must end in a null pointer.
    pointers.push_back(nullptr);

    pid_t child = 0;
    // The error comes as the return value, not in errno. A started child must be waited for, or it
    // would stay a zombie after it ends.
    if (const int error = posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ))
        Log::Error("Cannot start {}: {}", arguments.front(), std::generic_category().message(error));
    else
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace tarnvale
