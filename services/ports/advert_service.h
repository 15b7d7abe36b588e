#pragma once

#include "runtime/base/geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace zunto {

/// One advert, from its request on. Destroying it takes it off the screen.
class Advert {
public:
    enum class Kind {
        Banner, ///< As wide as the screen, at its bottom edge, and as high as the network chooses.
        Interstitial,
        Rewarded,
        Native ///< In the network's medium template.
    };
    enum class Event { Loaded, NoFill, LoadFailed, Shown, ShowFailed, Rewarded, Dismissed };

    virtual ~Advert() = default;

    /// Only a native advert takes a place.
    virtual void show(std::optional<Rect> place) = 0;
    virtual void hide() = 0;
};

/// An advert network. Any call may throw. Callbacks come on the application's thread, after the call has returned.
class AdvertService {
public:
    struct Audience {
        bool childDirected = false;
        std::string maxContentRating;
    };

    virtual ~AdvertService() = default;

    virtual void initialise(std::function<void()> completed) = 0;
    /// Holds for every later request.
    virtual void configure(const Audience& audience) = 0;
    virtual bool offers(Advert::Kind kind) const = 0;
    /// A plain request: no keywords, targeting or extras.
    virtual std::unique_ptr<Advert> request(Advert::Kind kind, const std::string& unit,
                                            std::function<void(Advert::Event)> listener) = 0;
};

} // namespace zunto
