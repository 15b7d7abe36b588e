#pragma once

#include "content/base/disk.h"
#include "services/ports/web_view.h"
#include "tests/playtest/kit/stroll.h"

#include <gmock/gmock.h>

namespace zunto {

/// Notes the pages that are opened, and lets a test speak for the latest.
struct RecordingWebViews : WebViews {
    std::unique_ptr<WebView> open(const std::string& address, WebView::Listener told) override;

    void navigate(const std::string& address) const { WebView::Listener{listener}.locationChanging(address); }
    void fail(const std::string& address) const { WebView::Listener{listener}.error(address); }

    std::vector<std::string> opened;
    WebView::Listener listener;
    bool showing = false;
};

/// The whole application with its real services, on its built content.
class Outing : public testing::Test {
protected:
    /// Starts it anew, on the same storage.
    void start(std::string deviceLanguage = "en-US");
    void TearDown() override;

    HeadlessDevice& device() const { return stroll->device; }
    Scene scene() const { return stroll->host->scene(); }
    void tap(std::string_view name) const { stroll->tap(name); }
    const std::vector<std::string>& links() const { return device().system.links; }
    /// The events that were logged since the last call, as "name key=value".
    std::vector<std::string> takeEvents();

    /// These hold from the next start on.
    std::function<void(Settings&)> adjust = [](Settings&) {};
    std::function<void(ScriptedNetwork&)> script = [](ScriptedNetwork&) {};
    ServicePorts ports{.webViews = &webViews};
    HeadlessOptions options;

    content::ScratchFolder storage;
    RecordingWebViews webViews;
    std::unique_ptr<Stroll> stroll;

private:
    std::size_t eventBytesTaken = 0;
};

} // namespace zunto
