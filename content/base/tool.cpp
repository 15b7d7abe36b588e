/*
 * Starts a program straight from its argument list, waits for it and returns what it left in a
 * scratch file. As the output goes to a file and not a pipe, a long one cannot block the child.
 * The command needs at least one word, since the first names the program.
 */
#include "content/base/tool.h"

#include "content/base/disk.h"
#include "content/movie/content_error.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zunto::content {

std::string runTool(const std::vector<std::string>& command, std::string_view package)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string printed = scratch / "printed";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the redirection of standard output, so that both streams share one file and one
    // offset.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refused = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (refused != 0)
        throw ContentError{"cannot run {}: install the package {}", command[0], package};

    // Stays -1 if the wait itself fails, which then counts as a failed run.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::string output = readFile(printed);
    if (status != 0)
        throw ContentError{"{} failed: {}", command[0], output};
    return output;
}

} // namespace zunto::content
