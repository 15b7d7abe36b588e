#pragma once

#include "services/ports/web_view.h"
#include "services/service_link.h"

namespace zunto {

class ServiceHost;

/// A stay in the web view, from the tap on a thumbnail until the page's back link or an error leads home.
/// The view is held only that long, so a page that has been left neither sounds nor takes memory.
class WebVisit {
public:
    /// An empty one is unset.
    struct Addresses {
        std::string firstHtmlLink; ///< Shown in place of a link that fails.
        std::string outsideLinkPrefix; ///< What follows it in an address opens in the system's browser.
    };

    WebVisit(ServiceHost& host, WebViews* webViews, Addresses addresses);

    /// Loads the page, and sends the host to its web view scene.
    void begin(const std::string& address);
    /// Lets the view cover the screen.
    void show();
    void release();

private:
    void load(const std::string& address);
    void onLocationChanging(const std::string& address);
    void onError(const std::string& address);
    void goHome();

    ServiceHost& host;
    WebViews* webViews;
    Addresses addresses;
    std::unique_ptr<WebView> webView;
    std::string pathtemp; ///< The address that was last loaded into the view.
    bool recovered = false;
    ServiceLink link;
    Scope scope;
};

} // namespace zunto
