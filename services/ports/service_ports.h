#pragma once

namespace zunto {

class AdvertService;
class RatingService;
class WebViews;

/// The outside services that a device offers; null for one that is not available. They outlive the host.
struct ServicePorts {
    AdvertService* adverts = nullptr;
    RatingService* rating = nullptr;
    WebViews* webViews = nullptr;
};

} // namespace zunto
