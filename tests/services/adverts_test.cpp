/*
 * Checks when the advert handler asks the network for adverts, shows them and lets them go, and
 * what its callers hear of it. The fixture plays device, network and host at once: requests, shows
 * and releases go into a list of calls, and the listeners it keeps let a test report events as the
 * network would. No request goes out until the completion callback has run. The last test counts
 * the requests made during a walk through the program, using a second, simpler network.
 */
#include "platform/headless/headless_device.h"
#include "services/adverts/ads_handler.h"
#include "services/service_host.h"
#include "tests/playtest/kit/listing.h"
#include "tests/services/outing.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <utility>

namespace zunto {
namespace {

using namespace testing;
using enum Advert::Event;

/// Stands in for the advert network and for the host, and notes what either is asked.
class Adverts : public Test, protected HeadlessDevice, AdvertService, ServiceHost {
protected:
    // init() hands over the completion callback that is kept in started, so it is called in the
    // body, once the members exist.
    Adverts() : ServiceHost(HeadlessDevice::stage, {}, {1024, 768}) { ads.init(); }

    std::vector<std::string> takeCalls()
    {
        // Frames run first so that work put off to a later turn is included.
        runFrames();
        return std::exchange(calls, {});
    }

    // Drops the calls made by the start but not their listeners: the banner's stays as reports[0],
    // so a test's own requests begin at reports[1].
    void finishStarting()
    {
        started();
        takeCalls();
    }

    std::vector<std::string> calls;
    std::function<void()> started;
    std::vector<std::function<void(Advert::Event)>> reports; ///< One for each request.
    bool throws = false;

private:
    struct Recorded : Advert {
        Recorded(std::vector<std::string>& calls, std::string unit) : calls(calls), unit(std::move(unit)) {}
        // Destroying an advert is how the handler gives it back, so that is noted as a release.
        ~Recorded() override { calls.push_back("release " + unit); }
        void show(std::optional<Rect> at) override
        {
            calls.push_back("show " + unit + (at ? fmt::format(" {}x{}", at->width, at->height) : ""));
        }
        void hide() override { calls.push_back("hide " + unit); }

        std::vector<std::string>& calls;
        std::string unit;
    };

    void note(std::string call)
    {
        // Throws before anything is written, so a failed request leaves neither a call nor a
        // listener in reports.
        if (throws)
            throw std::runtime_error{"the service is broken"};
        calls.push_back(std::move(call));
    }

    void initialise(std::function<void()> completed) override { started = std::move(completed); }
    void configure(const Audience& to) override
    {
        note(fmt::format("child {} {}", to.childDirected, to.maxContentRating));
    }
    bool offers(Advert::Kind) const override { return true; }
    std::unique_ptr<Advert> request(Advert::Kind, const std::string& unit,
                                    std::function<void(Advert::Event)> listener) override
    {
        note("request " + unit);
        reports.push_back(std::move(listener));
        return std::make_unique<Recorded>(calls, unit);
    }

    int languagectr() const override { return 1; }
    bool homeclickedBool() const override { return false; }
    void gotoHomeScreen() override {}
    void gotoWebView() override {}
    void RemoveExitPopUp() override { calls.push_back("remove the exit pop-up"); }

protected:
    // Declared last and so destroyed first: adverts it still holds write their release to calls,
    // which must exist then.
    AdsHandler ads{*this, this, {"interstitial", "banner", "reward", "native", "native2"}};
};

TEST_F(Adverts, NoRequestGoesOutBeforeItIsChildDirected)
{
    ads.loadInterstitialAd();
    ads.loadInterstitialAd();
    ads.loadNativeAd();
    ads.showBannerAd();
    EXPECT_THAT(takeCalls(), IsEmpty());
    started();
    reports[0](Loaded);
    // The two early calls for an interstitial come out as one request, after the child-directed
    // configuration.
    EXPECT_THAT(takeCalls(), ElementsAre("child true G", "request banner", "request interstitial"));
}

TEST_F(Adverts, NorIfTheServiceRefusesThatConfiguration)
{
    throws = true;
    started();
    throws = false;
    ads.loadInterstitialAd();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Adverts, AnInterstitialReplacesTheLastWhoseLateErrorChangesNothing)
{
    finishStarting();
    ads.loadInterstitialAd();
    ads.loadInterstitialAd();
    ads.showInterstitialAd();
    EXPECT_THAT(takeCalls(),
                UnorderedElementsAre("request interstitial", "release interstitial", "request interstitial"));
    reports[2](Loaded);
    // This listener belongs to the advert that was replaced. Its late failure must leave the
    // loaded one alone, so that the show below still works.
    reports[1](LoadFailed);
    ads.showInterstitialAd();
    reports[2](Dismissed);
    throws = true;
    ads.loadInterstitialAd();
    ads.showInterstitialAd();
    EXPECT_THAT(takeCalls(), ElementsAre("show interstitial", "release interstitial"));
}

TEST_F(Adverts, ARewardIsGrantedWhenItIsEarnedOrCannotBe)
{
    finishStarting();
    // The reward is granted when it is earned, and also when the network has no advert or cannot
    // show the one it loaded. Closing early gives nothing, and a failed load calls the second
    // callback.
    const std::pair<std::vector<Advert::Event>, std::string> cases[]{
        {{Loaded, Shown, Rewarded, Dismissed}, "granted"},
        {{Loaded, Shown, Dismissed}, ""},
        {{Loaded, ShowFailed}, "granted"},
        {{NoFill}, "granted"},
        {{LoadFailed}, "failed"},
    };
    for (const auto& [story, expected] : cases) {
        std::string outcome;
        ads.showRewardAds([&] { outcome += "granted"; }, [&] { outcome += "failed"; });
        for (const auto event : story)
            reports.back()(event);
        EXPECT_EQ(outcome, expected);
        // The bool counts as 1 or 0: one show if the advert was loaded, none otherwise. The
        // release is expected either way.
        EXPECT_THAT(takeCalls(), AllOf(Contains("release reward"), Contains("show reward").Times(story[0] == Loaded)));
    }
}

TEST_F(Adverts, ClosingANativeAdvertClosesTheExitPopUp)
{
    finishStarting();
    ads.loadNativeAd();
    reports[2](Loaded);
    takeCalls();
    ads.showNativeAd({500, 400});
    reports[2](Dismissed);
    EXPECT_THAT(takeCalls(), UnorderedElementsAre("show native2 561x614", "remove the exit pop-up", "release native2"));
    EXPECT_TRUE(ads.m_isNativeAdClosed);
}

struct WillingNetwork : AdvertService {
    void initialise(std::function<void()> completed) override { started = std::move(completed); }
    void configure(const Audience&) override {}
    bool offers(Advert::Kind) const override { return true; }
    std::unique_ptr<Advert> request(Advert::Kind kind, const std::string&, std::function<void(Advert::Event)>) override
    {
        interstitials += kind == Advert::Kind::Interstitial;
        // No advert is handed over, so the host has to carry on without one.
        return nullptr;
    }

    std::function<void()> started;
    int interstitials = 0;
};

using AdvertsOfTheHost = Outing;

TEST_F(AdvertsOfTheHost, AnInterstitialIsAskedForAtTheStartForTheCatalogAndForAnItem)
{
    WillingNetwork network;
    ports.adverts = &network;
    start();
    network.started();
    stroll->waitForTitle();
    EXPECT_EQ(network.interstitials, 1);

    const Listing& game =
        *std::ranges::find(allListings(), "GAME", [](const auto& listed) { return listed.item.type; });
    stroll->goToCatalog(game.grade);
    stroll->scrollAndTap(game.category);
    EXPECT_EQ(network.interstitials, 2);
    stroll->scrollAndTap(game.item.name);
    EXPECT_TRUE(device().runUntil([this] { return scene() == Scene::LoadSwf; }));
    EXPECT_EQ(network.interstitials, 3);
    // The network is local to this test and the fixture outlives it, so the run is dropped while
    // the network still exists.
    stroll.reset();
}

} // namespace
} // namespace zunto
