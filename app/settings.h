#pragma once

#include "player/download/content_addresses.h"
#include "runtime/base/result.h"
#include "services/adverts/advert_units.h"

#include <string_view>
#include <vector>

namespace zunto {

class Files;

/// What an operator sets in "settings.json", which documents each key. An empty address is unset: nothing is opened or
/// fetched for it.
struct Settings {
    struct MoreApps {
        std::string storage;
        std::string outsideLinkPrefix;
    };

    ContentAddresses content; ///< Its reachability target is the first probe site.
    MoreApps moreApps;
    std::vector<std::string> probeSites; ///< Asked in this order.
    std::string makerSite; ///< Serves the privacy policy and the terms of service.
    std::string storeSite;
    std::string supportEmail;
    AdvertUnits adUnits;
    std::string trustedCertificate; ///< The path of a PEM file that is trusted besides the system's authorities.
};

inline constexpr std::string_view settingsFileName = "settings.json";

/// JSON, with comments allowed. An absent key is unset; an unknown key or a value of the wrong type is a failure.
Result<Settings> parseSettings(std::string_view json);

/// The settings of the application folder.
Result<Settings> readSettings(const Files& files);

} // namespace zunto
