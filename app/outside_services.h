#pragma once

#include "app/services.h"
#include "services/ports/service_ports.h"

#include <memory>

namespace zunto {

/// Analytics, adverts, rating and more-apps, on whichever outside services the device offers.
std::unique_ptr<Services> makeOutsideServices(ServicePorts ports);

} // namespace zunto
