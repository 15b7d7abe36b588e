#pragma once

#include "services/adverts/advert_slot.h"
#include "services/adverts/advert_units.h"

namespace zunto {

class ServiceHost;

/// Makes every advert request child-directed and rated G, and holds at most one advert of each kind. No request goes
/// out before that configuration is in force. Without a service, every operation does nothing.
class AdsHandler {
public:
    AdsHandler(ServiceHost& host, AdvertService* service, const AdvertUnits& units);

    /// Starts the service, and requests the banner once it is ready.
    void init();

    /// Replaces the held interstitial. Asked for while the service starts, the request waits for it.
    void loadInterstitialAd();
    /// Shows the held one, if it has loaded.
    void showInterstitialAd();

    void showBannerAd();
    void hideBannerAd() { m_bannerAd.hide(); }
    void destroyBannerAd() { m_bannerAd.release(); }

    void loadRewardAds();
    /// Shows a rewarded advert as soon as one has loaded. The reward is also granted when the network has no advert,
    /// or cannot show it; a dismissal before the reward runs neither callback.
    void showRewardAds(Action onRewardGrantedFn, Action onRewardLoadFailFn);
    void destroyRewardAd();

    void loadNativeAd();
    void showNativeAd(Point centre);
    void destroyNativeAd();
    bool isNativeAdLoaded() const { return m_nativeAd.loaded() || m_nativeAd2.loaded(); }

    bool ShowAdAtHome = false; ///< Chooses the first native unit rather than the second.
    bool m_isNativeAdClosed = false;

private:
    void initialised();
    void request(AdvertSlot& slot, const AdvertSlot::Handler& handler = {});
    void onRewardEvent(Advert::Event event);

    ServiceHost& host;
    AdvertService* service;
    bool configured = false;
    bool interstitialWaits = false;
    AdvertSlot m_bannerAd;
    AdvertSlot m_interstitialAd;
    AdvertSlot m_rewardAd;
    AdvertSlot m_nativeAd;
    AdvertSlot m_nativeAd2;
    bool m_isRewarded = false;
    bool rewardAskedFor = false;
    Action m_onRewardGrantedFn;
    Action m_onRewardLoadFailFn;
    ServiceLink link;
};

} // namespace zunto
