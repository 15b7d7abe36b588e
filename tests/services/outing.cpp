/*
 * Starts and ends the application for a test, and records what it asks of web views and writes to
 * its event log. Each start builds a new application on the same storage, and the test's hooks run
 * while its host is made.
 */
#include "tests/services/outing.h"

#include "runtime/ports/device.h"
#include "services/analytics/firebase_handler.h"
#include "tests/playtest/kit/listing.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace zunto {

std::unique_ptr<WebView> RecordingWebViews::open(const std::string& address, WebView::Listener told)
{
    // The view refers to the recorder's flag, so the recorder must outlive it.
    struct View : WebView {
        explicit View(bool& showing) : showing(showing) {}
        ~View() override { showing = false; }
        void show() override { showing = true; }
        bool& showing;
    };
    opened.push_back(address);
    listener = std::move(told);
    return std::make_unique<View>(showing);
}

void Outing::start(std::string deviceLanguage)
{
    options.applicationFolder = builtApplicationFolder();
    options.serverFolder = builtServerFolder();
    options.storageFolder = storage.path();
    // The old application goes first, or both would be alive on one storage while the new one is
    // made.
    stroll.reset();
    const auto makeHost = [this](Stage& stage, Settings settings) {
        adjust(settings);
        // The cast holds just for the device's own network, which it has when none is given.
        if (!options.network)
            script(static_cast<ScriptedNetwork&>(stage.device().network));
        return std::make_unique<stories_MainDoc>(stage, std::move(settings), ports);
    };
    stroll = std::make_unique<Stroll>(
        StrollOptions{.device = options, .deviceLanguage = std::move(deviceLanguage), .makeHost = makeHost});
}

void Outing::TearDown()
{
    if (stroll)
        for (const Problem& problem : device().stage.takeProblems())
            ADD_FAILURE() << problem.detail;
    stroll.reset(); // Before the stand-ins and the network of a derived fixture.
}

std::vector<std::string> Outing::takeEvents()
{
    const auto log = content::readFileIfThere(storage / FirebaseHandler::logFile().path).value_or("");
    // If 100 bytes were taken and the log now has 160, the last 60 are parsed.
    std::istringstream lines{log.substr(std::exchange(eventBytesTaken, log.size()))};
    std::vector<std::string> taken;
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line);
        taken.push_back(event["name"]);
        for (const auto& [key, value] : event["params"].items())
            taken.back() += " " + key + "=" + value.get<std::string>();
    }
    return taken;
}

} // namespace zunto
