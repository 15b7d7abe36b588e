/*
 * Runs the advert slots behind one gate: `request` does nothing until `initialised` has configured
 * the service. The banner is requested at that point, along with an interstitial that was asked
 * for too early. A rewarded advert is steered by `onRewardEvent`, which reads the flags and
 * callbacks that `showRewardAds` leaves behind.
 */
#include "services/adverts/ads_handler.h"

#include "services/service_host.h"

#include <cmath>
#include <utility>

namespace zunto {

AdsHandler::AdsHandler(ServiceHost& host, AdvertService* service, const AdvertUnits& units)
    : host(host), service(service), m_bannerAd(host.stage, Advert::Kind::Banner, units.BANNER_ID),
      m_interstitialAd(host.stage, Advert::Kind::Interstitial, units.INTERSTETIAL_ID),
      m_rewardAd(host.stage, Advert::Kind::Rewarded, units.REWARD_ID),
      m_nativeAd(host.stage, Advert::Kind::Native, units.NATIVE_ID),
      m_nativeAd2(host.stage, Advert::Kind::Native, units.NATIVE_ID2), link(host.stage)
{
}

void AdsHandler::init()
{
    if (service)
        ServiceLink::call([this] { service->initialise(link.listener([this] { initialised(); })); });
}

void AdsHandler::initialised()
{
    link.cut();
    configured = ServiceLink::call([this] { service->configure({.childDirected = true, .maxContentRating = "G"}); });
    request(m_bannerAd);
    if (interstitialWaits)
        loadInterstitialAd();
}

void AdsHandler::request(AdvertSlot& slot, const AdvertSlot::Handler& handler)
{
    // `configured` is set only after the service itself has reported, so `service` is not null
    // here.
    if (configured)
        slot.request(*service, handler);
}

void AdsHandler::loadInterstitialAd()
{
    // Remembers a request made too early; once configured, the same line clears the mark.
    interstitialWaits = !configured;
    request(m_interstitialAd);
}

void AdsHandler::showInterstitialAd()
{
    if (m_interstitialAd.loaded())
        m_interstitialAd.show();
}

void AdsHandler::showBannerAd()
{
    // A banner that is still loading counts as held, so it is not requested twice.
    if (!m_bannerAd.held())
        request(m_bannerAd);
    m_bannerAd.show();
}

void AdsHandler::loadRewardAds()
{
    // A loaded advert is kept for the next show, while one still loading may be replaced by the
    // new request.
    if (!m_rewardAd.loaded())
        request(m_rewardAd, [this](Advert::Event event) { onRewardEvent(event); });
}

void AdsHandler::showRewardAds(Action onRewardGrantedFn, Action onRewardLoadFailFn)
{
    // Callbacks and flags are set before the advert is shown or requested, because `onRewardEvent`
    // acts on them.
    m_onRewardGrantedFn = std::move(onRewardGrantedFn);
    m_onRewardLoadFailFn = std::move(onRewardLoadFailFn);
    m_isRewarded = false;
    rewardAskedFor = true;
    if (m_rewardAd.loaded())
        m_rewardAd.show();
    else
        loadRewardAds();
}

void AdsHandler::onRewardEvent(Advert::Event event)
{
    using enum Advert::Event;
    // An advert loaded in advance reports here too, but stays unshown until somebody asks for it.
    if (!rewardAskedFor || event == Shown)
        return;
    if (event == Loaded)
        return m_rewardAd.show();
    if (event == Rewarded) {
        // Only noted for now: the callback waits until the advert is dismissed.
        m_isRewarded = true;
        return;
    }
    rewardAskedFor = false;
    if (event == Dismissed && !m_isRewarded)
        return;
    // A failed load picks the fail callback, any other ending that gets here the granted one. The
    // member is emptied first, so the callback runs once and may ask for another advert.
    if (const auto outcome = std::exchange(event == LoadFailed ? m_onRewardLoadFailFn : m_onRewardGrantedFn, {}))
        outcome();
}

void AdsHandler::destroyRewardAd()
{
    rewardAskedFor = false;
    m_rewardAd.release();
}

void AdsHandler::loadNativeAd()
{
    for (auto* slot : {&m_nativeAd, &m_nativeAd2})
        request(*slot, [this](Advert::Event event) {
            if (event != Advert::Event::Dismissed)
                return;
            m_isNativeAdClosed = true;
            host.RemoveExitPopUp();
        });
}

void AdsHandler::showNativeAd(Point centre)
{
    // The width is 32/35 of the height: a screen 1000 high gives 800 by 731.
    const double height = std::round(0.8 * host.screen.height);
    if (auto& slot = ShowAdAtHome ? m_nativeAd : m_nativeAd2; slot.loaded())
        slot.show(Rect::centred(centre, std::round(height * 32 / 35), height));
}

void AdsHandler::destroyNativeAd()
{
    m_nativeAd.release();
    m_nativeAd2.release();
}

} // namespace zunto
