#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zunto {

/// Shows web pages above the stage. It starts hidden; destroying it takes it away.
class WebView {
public:
    /// These come on the application's thread, never from inside a call to the view, and may destroy the view.
    struct Listener {
        /// The page is on its way to another address, by a link, a script or a redirect.
        std::function<void(const std::string& address)> locationChanging;
        /// With the address that was opened or last reported, in the same spelling.
        std::function<void(const std::string& address)> error;
    };

    virtual ~WebView() = default;

    /// From now on it covers the whole stage.
    virtual void show() = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// Starts loading the page in a new view.
    virtual std::unique_ptr<WebView> open(const std::string& address, WebView::Listener listener) = 0;
};

} // namespace zunto
