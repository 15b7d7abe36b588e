/*
 * Finds the command named by the first argument in a table, parses the rest with that command's
 * usual size and runs it. The exit code is 0 if all went well, 1 if not, and 2 for wrong usage.
 */
#include "tests/playtest/program/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace zunto;

struct Command {
    std::string_view name;
    std::string_view options;
    bool (*run)(const PlaytestOptions&);
    Size usualSize{1024, 768};
};

constexpr Command commands[] = {
    {"list", "[--item GLOB]", listCommand},
    {"play", "[--item GLOB] [--per-driver N] [--size WxH] [--seed N] [--shots DIR [--film N]] [--jobs N]", playCommand},
    {"meddle", "[--item GLOB] [--per-driver N] [--size WxH] [--seed N] [--jobs N]", meddleCommand},
    {"monkey", "[--events N] [--size WxH] [--seed N]", monkeyCommand},
    {"screens", "[--shots DIR] [--size WxH]", screensCommand},
    {"bench", "[--item GLOB] [--per-driver N] [--size WxH] [--shots DIR] [--jobs N]", benchCommand, {1920, 1080}},
};

int usage()
{
    for (const Command& command : commands)
        fmt::print(stderr, "usage: zunto-playtest {} {}\n", command.name, command.options);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Without arguments the empty name matches no command and the usage is shown. A match means
    // that there are at least two arguments, so the range from argv + 2 is valid, though it may be
    // empty.
    const auto command = std::ranges::find(commands, argc > 1 ? argv[1] : "", &Command::name);
    if (command == std::end(commands))
        return usage();
    try {
        return command->run(parsePlaytestOptions({argv + 2, argv + argc}, command->usualSize)) ? 0 : 1;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "zunto-playtest: {}\n", error.what());
        return usage();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zunto-playtest: {}\n", error.what());
        return 1;
    }
}
