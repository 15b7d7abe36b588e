/*
 * Turns the command line into one run and an exit status: 2 for arguments that cannot be parsed, 1
 * for an application that could not start, otherwise 0. Help and version are printed to standard
 * output and end the program before anything is opened.
 */
#include "platform/program/desktop.h"
#include "platform/program/options.h"
#include "runtime/base/log.h"

#include <vector>

int main(int argc, char** argv)
{
    using namespace zunto;
    const auto refuse = [](const std::string& reason, int status) {
        fmt::print(stderr, "zunto: {}\n", reason);
        return status;
    };

    const auto options = parseOptions(std::vector<std::string_view>{argv + 1, argv + argc});
    if (!options)
        return refuse(options.error(), 2);
    if (options->help || options->version) {
        fmt::print("{}", options->help ? std::string{usage} : nameAndVersion() + "\n");
        return 0;
    }
    if (options->verbose)
        log::setLevel(log::Level::Trace);
    const auto ran = runOnDesktop(*options);
    return ran ? 0 : refuse(ran.error(), 1);
}
