#pragma once

#include "services/ports/web_view.h"

class QWindow;

namespace zunto {

/// Each view is a run of the web view program, whose window lies inside the application's, or over it where the window
/// system cannot embed. If the program is missing or dies, the page that was opened has failed to load.
class ProcessWebViews : public WebViews {
public:
    struct Options {
        std::string program; ///< By default "zunto-web-view", beside the running program.
        std::string trustedCertificate; ///< A PEM file that is trusted beside the system's authorities.
    };

    ProcessWebViews(QWindow& window, Options options);

    std::unique_ptr<WebView> open(const std::string& address, WebView::Listener listener) override;

private:
    QWindow& window;
    Options options;
};

} // namespace zunto
