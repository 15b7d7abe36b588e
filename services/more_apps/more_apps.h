#pragma once

#include "services/internet_checker.h"
#include "services/more_apps/thumbnail_panel.h"
#include "services/more_apps/web_visit.h"

namespace zunto {

/// Promotes the maker's other applications on the title screen, from the feed that is stored on the device.
class MoreApps {
public:
    struct Addresses {
        std::vector<std::string> probeSites;
        std::string storage;
        std::string outsideLinkPrefix;
    };

    MoreApps(ServiceHost& host, WebViews* webViews, Addresses addresses);

    /// Shows the next page of the feed, if a site answers while the title overlay is still up.
    void moreAppCheckConn();
    /// Removes the panel, and a popup if one is up.
    void removeMoreAppBtn();

    WebVisit webVisit;

private:
    void moreap();
    void moreFn(const Feed::Thumbnail& thumbnail);
    void moreAppPopupLoaded(const Clip& movie, const std::string& link);
    void closePopup();

    ServiceHost& host;
    internetChecker probe;
    ThumbnailPanel panel;
    Scope popup;
};

} // namespace zunto
