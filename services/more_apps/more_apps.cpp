#include "services/more_apps/more_apps.h"

#include "runtime/base/log.h"
#include "runtime/base/url.h"
#include "runtime/files/store.h"
#include "services/more_apps/feed_art.h"
#include "services/more_apps/more_apps_storage.h"
#include "services/more_apps/outside_link.h"
#include "services/service_host.h"

namespace zunto {

MoreApps::MoreApps(ServiceHost& host, WebViews* webViews, Addresses addresses)
    : webVisit(host, webViews,
               {.firstHtmlLink = below(addresses.storage, more_apps::pagePath),
                .outsideLinkPrefix = std::move(addresses.outsideLinkPrefix)}),
      host(host), probe(host.stage, std::move(addresses.probeSites)),
      panel(host, [this](const Feed::Thumbnail& thumbnail) { moreFn(thumbnail); }), popup(host.stage, "more-apps popup")
{
}

void MoreApps::moreAppCheckConn()
{
    probe.doCheck([this] { moreap(); }, [this] { return !host.homeclickedBool(); });
}

void MoreApps::removeMoreAppBtn()
{
    panel.remove();
    popup.clear();
}

void MoreApps::moreap()
{
    if (const auto stored = Store{host.stage.files(), more_apps::feedStore}.text("Data"))
        panel.show(parseFeed(*stored).value_or(Feed{}));
}

void MoreApps::moreFn(const Feed::Thumbnail& thumbnail)
{
    if (thumbnail.type == "appstore") {
        openOutsideLink(host.stage, thumbnail.link);
    } else if (thumbnail.type == "html") {
        if (!isHttpsAddress(thumbnail.link))
            return log::warn("a more-apps page is refused for its scheme");
        removeMoreAppBtn();
        webVisit.begin(thumbnail.link);
    } else if (thumbnail.type == "popup") {
        removeMoreAppBtn();
        loadFeedArt(popup, thumbnail.popupData,
                    [this, link = thumbnail.link](const Clip& movie) { moreAppPopupLoaded(movie, link); });
    }
}

void MoreApps::moreAppPopupLoaded(const Clip& movie, const std::string& link)
{
    const Clip mc = movie.find("mc");
    if (!mc || !mc.find("clse"))
        return log::warn("a more-apps popup has no close button");
    popup.addToRoot(movie).scaleToWidth(host.screen.width).moveTo({});
    popup.onTap(mc["clse"], [this] { closePopup(); });
    if (const Clip open = mc.find("goto"))
        popup.onTap(open, [this, link] {
            openOutsideLink(host.stage, link);
            closePopup();
        });
}

void MoreApps::closePopup()
{
    popup.clear();
    host.stage.stopAllSounds();
    moreAppCheckConn();
}

} // namespace zunto
