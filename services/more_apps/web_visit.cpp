#include "services/more_apps/web_visit.h"

#include "runtime/base/log.h"
#include "runtime/base/url.h"
#include "services/more_apps/outside_link.h"
#include "services/service_host.h"

#include <utility>

namespace zunto {

WebVisit::WebVisit(ServiceHost& host, WebViews* webViews, Addresses addresses)
    : host(host), webViews(webViews), addresses(std::move(addresses)), link(host.stage), scope(host.stage, "web visit")
{
}

void WebVisit::begin(const std::string& address)
{
    recovered = false;
    load(address);
}

void WebVisit::load(const std::string& address)
{
    release();
    pathtemp = address;
    if (webViews && isHttpsAddress(address)) {
        webView = webViews->open(
            address, {.locationChanging = link.listener([this](const std::string& next) { onLocationChanging(next); }),
                      .error = link.listener([this](const std::string& failed) { onError(failed); })});
    } else {
        scope.after({}, [this] { onError(pathtemp); });
    }
    host.gotoWebView();
}

void WebVisit::show()
{
    if (webView)
        webView->show();
}

void WebVisit::release()
{
    link.cut();
    scope.clear();
    webView.reset();
}

void WebVisit::onLocationChanging(const std::string& address)
{
    // Whole addresses and their starts only: "https://backyard.example" is a site, and a query may quote anything.
    const auto& prefix = addresses.outsideLinkPrefix;
    if (address == "https://back" || address == "https://back/")
        goHome();
    else if (!prefix.empty() && address.starts_with(prefix))
        openOutsideLink(host.stage, trackedLink(std::string_view{address}.substr(prefix.size())));
}

void WebVisit::onError(const std::string& address)
{
    log::trace("the web view cannot load {}", address);
    // Only once a visit: the more-apps page may itself lead on to an address that fails.
    if (address == pathtemp || address.contains("back") || std::exchange(recovered, true))
        goHome();
    else
        load(addresses.firstHtmlLink);
}

void WebVisit::goHome()
{
    release();
    host.gotoHomeScreen();
}

} // namespace zunto
