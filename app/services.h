#pragma once

#include <string_view>

namespace zunto {

class stories_MainDoc;

/// What the host asks of adverts, analytics, rating and more-apps. The host relies on none of it: this class itself
/// stands for a device that has no such service.
class Services {
public:
    virtual ~Services() = default;

    /// Called once, at start-up. The host outlives its services.
    virtual void start(stories_MainDoc&) {}

    virtual void loadInterstitialAd() {}

    // Usage events
    virtual void categoryOpened(std::string_view /*key*/) {}
    virtual void gameOpened(std::string_view /*name*/) {}
    virtual void settingsOpened() {}

    /// Counts a visit to the settings screen, and asks for a rating.
    virtual void showRateBox() {}
    virtual void openRatePage() {}

    /// Shows the more-apps panel if the device turns out to be online while the title overlay is still up.
    virtual void moreAppCheckConn() {}
    virtual void removeMoreAppBtn() {}
    virtual void unloadMoreAppsVideo() {}

    /// Lets the web view fill the screen, on entering its scene.
    virtual void showWebView() {}
    virtual void releaseWebView() {}
};

} // namespace zunto
