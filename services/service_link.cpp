/*
 * Runs an outside service's action and turns a standard exception from it into a logged line and
 * false.
 */
#include "services/service_link.h"

#include "runtime/base/log.h"

#include <exception>

namespace zunto {

bool ServiceLink::call(const Action& intoService)
{
    try {
        intoService();
        return true;
    } catch (const std::exception& error) {
        log::trace("an outside service has failed: {}", error.what());
        return false;
    }
}

} // namespace zunto
