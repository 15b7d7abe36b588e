#pragma once

#include <string>

namespace zunto {

/// The advert network's identifiers of the places that it fills.
struct AdvertUnits {
    std::string INTERSTETIAL_ID;
    std::string BANNER_ID;
    std::string REWARD_ID;
    std::string NATIVE_ID;
    std::string NATIVE_ID2;
};

} // namespace zunto
