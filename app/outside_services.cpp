/*
 * Connects the host with the services for analytics, adverts, rating and more-apps. Calls from the
 * host go through `OutsideServices` to the service concerned, and the services reach the host's
 * scenes and language through `Running`. `start` must come before the other calls, because they
 * use `running` without testing it.
 */
#include "app/outside_services.h"

#include "app/host.h"
#include "services/adverts/ads_handler.h"
#include "services/analytics/firebase_handler.h"
#include "services/more_apps/feed_update.h"
#include "services/more_apps/icon_data.h"
#include "services/more_apps/more_apps.h"
#include "services/rating/rate_box.h"
#include "services/rating/rate_page.h"
#include "services/service_host.h"

namespace zunto {
namespace {

/// The host, as the services see it, and the services that run on it.
struct Running : ServiceHost {
    // The members are built in the order of their declaration, so `analytics` exists before
    // `ratePage` receives it. The services are set going in the body, when all of them have been
    // built.
    Running(stories_MainDoc& host, const Settings& settings, ServicePorts ports)
        : ServiceHost(host.stage, host.movie, host.screen), host(host), analytics(stage),
          iconData(stage, settings.moreApps.storage), feedUpdate(stage, settings.moreApps.storage),
          moreApps(*this, ports.webViews,
                   {settings.probeSites, settings.moreApps.storage, settings.moreApps.outsideLinkPrefix}),
          ratePage(*this, analytics, {settings.storeSite, settings.supportEmail}),
          rateBox(stage, ports.rating, [this] { ratePage.init(); }), ads(*this, ports.adverts, settings.adUnits)
    {
        analytics.init();
        feedUpdate.check();
        ads.init();
    }

    int languagectr() const override { return host.language.languagectr(); }
    // The home screen's own flag counts only while that scene is up. In the other scenes the
    // answer is true, whatever the flag says.
    bool homeclickedBool() const override { return host.scene() != Scene::HomeScreen || host.home.homeclickedBool(); }
    void gotoHomeScreen() override { host.gotoScene(Scene::HomeScreen); }
    void gotoWebView() override { host.gotoScene(Scene::webView); }
    void RemoveExitPopUp() override { host.exitPopUp.RemoveExitPopUp(); }

    stories_MainDoc& host;
    FirebaseHandler analytics;
    moreAppIconData iconData;
    moreAppChecknDown feedUpdate;
    MoreApps moreApps;
    RatePage ratePage;
    RateBox rateBox;
    AdsHandler ads;
};

class OutsideServices : public Services {
public:
    explicit OutsideServices(ServicePorts ports) : ports(ports) {}

    // A second call destroys the former services before it builds new ones.
    void start(stories_MainDoc& host) override { running.emplace(host, host.settings, ports); }

    void loadInterstitialAd() override { running->ads.loadInterstitialAd(); }

    void categoryOpened(std::string_view key) override
    {
        log(Events::CATEGORY_OPENED_SUBSCRIBED, Params::CATEGORY_NAME_SUBSCRIBED, key);
    }
    void gameOpened(std::string_view name) override
    {
        log(Events::GAME_OPENED_SUBSCRIBED, Params::GAME_NAME_SUBSCRIBED, name);
    }
    void settingsOpened() override { log(Events::SETTING, Params::TOOL_NAME, "Settings"); }

    void showRateBox() override { running->rateBox.showRateBox(); }
    void openRatePage() override { running->ratePage.init(); }

    void moreAppCheckConn() override { running->moreApps.moreAppCheckConn(); }
    void removeMoreAppBtn() override { running->moreApps.removeMoreAppBtn(); }

    void showWebView() override { running->moreApps.webVisit.show(); }
    void releaseWebView() override { running->moreApps.webVisit.release(); }

private:
    // Fires an event with a single parameter. The value is copied, so the caller's view need not
    // outlast the call.
    void log(const char* event, const char* key, std::string_view value)
    {
        running->analytics.fireEvent(event, {{key, std::string{value}}});
    }

    // Kept from construction, because the services are not built until `start`.
    ServicePorts ports;
    // Empty until `start`. It is built in place and not moved in, since the rate box's callback
    // holds its address.
    std::optional<Running> running;
};

} // namespace

std::unique_ptr<Services> makeOutsideServices(ServicePorts ports)
{
    return std::make_unique<OutsideServices>(ports);
}

} // namespace zunto
