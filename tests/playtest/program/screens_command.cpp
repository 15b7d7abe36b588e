/*
 * Walks through the screens of the shell once for each language and prints a line of JSON for each
 * screen it looks at. The visits form one chain through a single running application, so each must
 * end where the next begins: at the choice of grades. A look gathers the problems of the moment,
 * saves a picture if a folder was given, and lowers the tour's verdict for good when there is a
 * problem. Faint text is printed too, but leaves the verdict alone.
 */
#include "tests/playtest/kit/contrast.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/stroll.h"
#include "tests/playtest/program/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

namespace zunto {
namespace {

constexpr double minimumContrast = 4.5;

/// Walks through every screen of the shell in one language, and reports on each.
class Tour {
public:
    Tour(const PlaytestOptions& options, std::string_view language)
        : folder(options.shots), language(language), stroll({.device = {.size = options.size,
                                                                        .applicationFolder = builtApplicationFolder(),
                                                                        .serverFolder = builtServerFolder()},
                                                             .deviceLanguage = std::string{language}})
    {
    }

    // The first visit goes from the splash to the grades, and the later ones set out from there
    // and come back. A tap added to one of them must keep to this, or the next finds its first
    // button missing.
    bool run()
    {
        stroll.device.run(1s);
        look("splash");
        visitHome();
        visitSettings();
        for (const char* grade : {"preK", "kinderGarten", "grade1"})
            visitCatalog(grade);
        return passed;
    }

private:
    void visitHome()
    {
        stroll.waitForTitle();
        look("title");
        stroll.tap("rateus");
        look("rate");
        if (language == "en") { // The other languages go straight to the mail client.
            stroll.tap("btnNo");
            look("feedback");
        }
        stroll.tap("cancelBtn");
        stroll.goToGrades();
        look("grades");
        stroll.host->furniture.addLoadingCover(); // By itself it is gone too soon to be caught.
        look("loading");
        // The cover was put up by hand, so it has to be taken down by hand before the tour goes
        // on.
        stroll.host->furniture.removeLoadingCover();
        // The back key brings up the question whether to leave; answering no returns to the
        // grades.
        stroll.device.stage.backKey();
        look("exit");
        stroll.tap("no");
    }

    void visitSettings()
    {
        stroll.tap("settingbutton");
        // Half a year of birth keeps the gate on screen for its picture; the other two digits make
        // it 1985 and open the settings.
        stroll.type("19");
        look("gate");
        stroll.type("85");
        look("settings");
        stroll.tap("setLanguage");
        look("languages");
        // Choosing the language again writes the page anew, with its links in black.
        stroll.tap(fmt::format("lang{}", stroll.host->language.languagectr()));
        stroll.tap("closeBtn");
        look("settings-rewritten");
        stroll.tap("actHome");
    }

    void visitCatalog(const std::string& grade)
    {
        stroll.tap(grade);
        look(grade);
        const Clip tabs = stroll.device.stage.root()["Cat_container"]["Cat_content"];
        for (const Clip& tab : tabs.childrenContaining("_")) {
            stroll.scrollAndTap(tab.name());
            stroll.device.run(1s);
            look(grade + "-" + tab.name());
        }
        // The download screens are visited from the first catalog that offers the button, once for
        // each language, since every tour has its own flag.
        if (!downloadSeen && stroll.canTouch("downloadbutton"))
            visitDownload();
        stroll.tap("actHome");
    }

    void visitDownload()
    {
        downloadSeen = true;
        // A download that sticks at 0.6 holds its window still for the picture. It must be set up
        // before the tap that starts the download.
        stroll.device.network.stall(".zip", 0.6);
        stroll.tap("downloadbutton");
        look("download");
        stroll.device.network.setOnline(false);
        stroll.device.run(1s);
        look("offline");
        stroll.tap("OkBtn");
        // The catalogs still to come need the network, so it is switched on again once the message
        // is closed.
        stroll.device.network.setOnline(true);
    }

    void look(const std::string& screen)
    {
        std::vector<std::string> problems;
        for (const std::string& path : stroll.textsCutOff())
            problems.push_back("text cut off: " + path);
        for (const Problem& problem : stroll.device.stage.takeProblems())
            problems.push_back(problem.detail);
        // What a child or a parent must read should stand out from its ground by 4.5 to 1 at the least. Those that
        // do not are listed, so that they can be mended one by one; they do not fail the tour yet.
        std::vector<std::string> faint;
        std::optional<TextContrast> least;
        for (const TextContrast& text : textContrasts(stroll.device.stage)) {
            // Text at 4.49 is listed and text at exactly 4.5 is not. The faintest text is kept in
            // either case, so the report shows how near a good screen comes to the limit.
            if (text.ratio < minimumContrast)
                faint.push_back(fmt::format("{:.2f}:1 of {} in #{:02X}{:02X}{:02X}", text.ratio, text.path,
                                            text.colour.red, text.colour.green, text.colour.blue));
            if (!least || text.ratio < least->ratio)
                least = text;
        }
        if (!folder.empty())
            stroll.device.savePng(folder + "/" + language + "-" + screen + ".png");
        // Once false, this stays false, yet the tour goes on, so that one bad screen does not hide
        // the others.
        passed = passed && problems.empty();
        nlohmann::ordered_json line{{"screen", screen}, {"language", language}, {"problems", problems}};
        if (!faint.empty())
            line["lowContrast"] = faint;
        // Rounded to two places: 4.5678 becomes 456.78, then 457, then 4.57. A screen without text
        // has no such entry.
        if (least)
            line["leastContrast"] = {{"ratio", std::round(least->ratio * 100) / 100}, {"of", least->path}};
        std::puts(line.dump().c_str());
    }

    std::string folder;
    std::string language;
    Stroll stroll;
    bool downloadSeen = false;
    bool passed = true;
};

} // namespace

bool screensCommand(const PlaytestOptions& options)
{
    if (!options.shots.empty())
        std::filesystem::create_directories(options.shots);
    bool passed = true;
    for (const std::string_view language : availableLanguages)
        passed = Tour{options, language}.run() && passed;
    return passed;
}

} // namespace zunto
