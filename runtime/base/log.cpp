/*
 * Sends lines to one spdlog logger on standard error, which is built at the first call of setLevel
 * or write.
 */
#include "runtime/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace zunto::log {
namespace {

spdlog::logger& logger()
{
    static spdlog::logger instance = [] {
        spdlog::logger made{"zunto", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
        made.set_pattern("%H:%M:%S.%e %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return instance;
}

spdlog::level::level_enum translate(Level level)
{
    // Indexed by the value of Level, so the order has to follow Trace, Warning, Silent.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::trace, spdlog::level::warn, spdlog::level::off};
    return levels[static_cast<int>(level)];
}

} // namespace

void setLevel(Level lowestShown)
{
    logger().set_level(translate(lowestShown));
}

void write(Level level, std::string_view line)
{
    // The line goes in as an argument, so braces in it are not read as a format.
    logger().log(translate(level), "{}", line);
}

} // namespace zunto::log
