/*
 * Drives the whole application with random acts and keeps count of what they lead to. The loop in
 * play lets act choose a gesture, a disturbance or a stretch of proper play, while watch, hooked
 * to the device's turns, compares the screen with what was in sight before and writes news and
 * problems to the tally. The tally belongs to the caller and outlives the monkey, whereas the
 * memory of a clean home screen lasts for one start only.
 */
#include "tests/playtest/program/monkey.h"

#include "platform/graphics/images.h"
#include "player/download/downloader.h"
#include "runtime/display/node.h"
#include "tests/playtest/kit/inspection.h"
#include "tests/playtest/robots/all_robots.h"

#include <fmt/format.h>

namespace zunto {
namespace {

constexpr double pictureScale = 0.4;
/// Longer than any request takes to time out.
constexpr Duration longestWayHome = 3min;

/// The buttons that lead back, those of dialogs first.
constexpr std::string_view waysBack[]{"no",      "OkBtn",   "cancelBtn",  "closeBtn", "clse",
                                      "btnhome", "homebtn", "homescreen", "actHome"};

/// By their symbols in the host's movie.
constexpr std::pair<std::string_view, std::string_view> dialogs[]{
    {"parentalLock", "gate"},    {"selectLanguage", "languages"}, {"exitPopup", "exit"},
    {"finishVw", "story end"},   {"rateUsZunto", "rate page"},    {"dialograteUSNow", "feedback"},
    {"MainProcBar", "download"},
};

Settings settingsOf(const Stage& stage)
{
    const auto settings = readSettings(stage.files());
    if (!settings)
        throw std::runtime_error{settings.error()};
    return *settings;
}

} // namespace

// The toddler and the helper get seeds next to the device's own, so that their choices do not run
// in step.
Monkey::Monkey(const HeadlessOptions& options, MonkeyTally& tally)
    : tally(tally), device(options), toddler(device, options.seed + 1), helper(*this, options.seed + 2),
      host(device.stage, settingsOf(device.stage)),
      picture(blankImage(int(options.size.width * pictureScale), int(options.size.height * pictureScale)))
{
    ++tally.starts;
    for (const auto& [symbol, dialog] : dialogs)
        dialogsBySymbol.emplace(host.symbol(symbol).node().symbol, dialog);
    scope.on(events::goBackToMainSongPage, [&tally] { ++tally.itemsFinished; });
    scope.on(events::AllDownloadReset, [&tally] { ++tally.sights["download-all given up"]; });
    // Hooked up last, because watch reads the host and the table of dialogs filled above.
    device.afterTurn = [this] { watch(); };
}

void Monkey::play(std::uint64_t lastEvent)
{
    while (tally.events < lastEvent && !device.system.hasQuit) {
        act();
        // The toddler counts its own events; taking them over sets its counter to zero, so none is
        // counted twice. One act can carry the tally past lastEvent.
        tally.events += std::exchange(toddler.events, 0);
    }
    if (!device.system.hasQuit)
        findWayHome();
}

void Monkey::act()
{
    const auto oneIn = [this](int gestures) { return toddler.random.randomRange(1, gestures) == 1; };
    const bool inItem = host.launcher.running() != nullptr;
    // Mostly it overlooks the buttons that lead away, or it would never get far.
    toddler.keepsOff.clear();
    if (!oneIn(6))
        toddler.keepsOff = {"actHome", "homebtn", "yes"};
    if (!oneIn(3))
        toddler.keepsOff.push_back("actSkip");

    // The tests draw one after the other, so the odds of each apply to what the earlier ones left:
    // going to the background comes up once in about 152 acts, not 150. The draw stands before the
    // check of the screen, so it is made whether or not the gate is in sight.
    if (oneIn(90))
        pressBackKey();
    else if (oneIn(150))
        goToBackground();
    else if (oneIn(60))
        changeNetwork();
    else if (oneIn(200))
        findWayHome();
    else if (oneIn(inItem ? 1000 : 6) && inSight.contains("gate"))
        passGate();
    else if (oneIn(50) && inItem)
        letRobotPlay();
    else
        toddler.fidget();

    if (oneIn(100))
        turnsToDraw = 12;
}

void Monkey::pressBackKey()
{
    ++tally.events;
    stage().backKey();
    // The key goes straight to the stage and not through a device turn, so the screen is looked at
    // by hand.
    watch();
}

void Monkey::goToBackground()
{
    tally.events += 2;
    stage().setActive(false);
    device.run(fromSeconds(toddler.random.between(0, 4)));
    stage().setActive(true);
    watch();
}

void Monkey::changeNetwork()
{
    ++tally.events;
    ScriptedNetwork& network = device.network;
    network.forgetScripts();
    // Of the sixteen values 0 cuts the network off, 1 to 4 each set up one kind of trouble, and
    // the other eleven leave it online without any.
    const int weather = toddler.random.randomRange(0, 15);
    network.setOnline(weather != 0);
    if (weather == 1)
        network.fail("");
    else if (weather == 2)
        network.stall(".zip", toddler.random.uniform());
    else if (weather == 3)
        network.fail("download.php");
    else if (weather == 4)
        network.answer(toddler.random.pick(std::array{"", ".zip"}), "<html>Log in to use this network</html>");
}

void Monkey::passGate()
{
    // Whatever has been typed, noughts fill it up to a year that fails, and count for nothing after that.
    for (const std::string_view key : {"zero", "zero", "zero", "one", "nine", "eight", "five"})
        tapFirstOf({&key, 1});
}

void Monkey::letRobotPlay()
{
    // An item must be running here, which act checks before it calls.
    const RunningItem& item = *host.launcher.running();
    const Robot* robot = allRobots().find(item.driverName);
    if (!robot || !item.movie)
        return;
    // From here on over() can tell this launch from a later one. The number goes back to 0 below,
    // even after the robot has thrown, because the catch block does not leave the method.
    launchBeingPlayed = item.launch;
    const Duration end = stage().now() + fromSeconds(toddler.random.between(1, 45));
    try {
        reins.play(*robot, helper, [&] { return over() || stage().now() >= end; });
    } catch (const std::exception& error) {
        report(fmt::format("the robot is lost: {}", error.what()));
    }
    launchBeingPlayed = 0;
}

void Monkey::findWayHome()
{
    ++tally.waysHome;
    toddler.liftFinger();
    device.runFrames(); // Its last tap may have asked for a catalog.
    for (const Duration end = stage().now() + longestWayHome; !atGrades();) {
        if (stage().now() > end) {
            // Giving up also ends the loop in play, so this start does nothing more.
            device.system.hasQuit = true;
            return report(fmt::format("no button leads home from: {}", fmt::join(inSight, ", ")));
        }
        if (!tapFirstOf(waysBack))
            device.run(500ms);
    }

    device.run(2s); // For what is merely passing.
    if (!atGrades())
        return report(fmt::format("the home screen gives way, untouched, to: {}", fmt::join(inSight, ", ")));
    const std::set<std::string> things = lastingThings(device);
    // The first visit home finds nothing to compare with and becomes the measure for later ones.
    // If it had a and b, a later a, b and c reports c, while a missing b is not reported.
    for (const std::string& thing : things) {
        if (ofTheHomeScreen && !ofTheHomeScreen->contains(thing))
            report("left behind on the home screen: " + thing);
    }
    if (!ofTheHomeScreen)
        ofTheHomeScreen = things;
}

bool Monkey::atGrades() const
{
    // One entry in sight is the scene itself, so a second one means that a dialog lies over it.
    return host.scene() == Scene::HomeScreen && inSight.size() == 1 && helper.reach(host.movie["preK"]);
}

// The order of the names is their priority. The first name with a button in sight settles the
// result: if that tap fails, the later names are not tried.
bool Monkey::tapFirstOf(std::span<const std::string_view> names)
{
    for (const std::string_view name : names) {
        if (const std::vector<Clip> buttons = helper.seen(stage().root(), name); !buttons.empty())
            return helper.tap(buttons.back());
    }
    return false;
}

void Monkey::watch()
{
    // A launch counts as opened once its movie is there, and only once, as its number is then
    // remembered.
    if (const RunningItem* item = host.launcher.running(); item && item->movie && item->launch != launch) {
        launch = item->launch;
        firstSound = device.audio.played().size();
        ++tally.itemsOpened;
        tally.drivers.insert(item->driverName);
    }

    std::set<std::string> now{std::string{labelOf(host.scene())}};
    for (const NodePtr& shown : stage().root().node().children) {
        if (const auto dialog = dialogsBySymbol.find(shown->symbol); dialog != dialogsBySymbol.end())
            now.emplace(dialog->second);
    }
    // Adds 1 for a sight that has just come up and 0 for one that stays, so a dialog open for
    // fifty turns counts once. For this inSight must still hold the previous turn.
    for (const std::string& sight : now)
        tally.sights[sight] += !inSight.contains(sight);
    inSight = std::move(now);

    for (const Problem& problem : stage().takeProblems())
        report(describe(problem));

    if (turnsToDraw > 0) {
        --turnsToDraw;
        ++tally.framesDrawn;
        renderer.render(picture, stage().root().node(), Matrix::scaling(pictureScale, pictureScale));
    }
}

void Monkey::report(const std::string& problem)
{
    const RunningItem* item = host.launcher.running();
    // A problem seen again keeps its first event number, since emplace leaves an existing entry
    // alone.
    tally.problems.emplace(item ? item->item.name + ": " + problem : problem, tally.events);
}

Clip Monkey::movie() const
{
    const RunningItem* item = host.launcher.running();
    return item ? item->movie : Clip{};
}

bool Monkey::over() const
{
    const RunningItem* item = host.launcher.running();
    // With launch 7 being played, it is over when nothing runs or launch 8 does. While no robot
    // plays, the number is 0 and the answer is false.
    return launchBeingPlayed != 0 && (!item || item->launch != launchBeingPlayed);
}

std::vector<std::string> Monkey::heard() const
{
    std::vector<std::string> names;
    // If 12 sounds had been played when the item was first seen, the names start with the
    // thirteenth.
    for (const PlayedSound& sound : std::span{device.audio.played()}.subspan(firstSound))
        names.push_back(sound.name);
    return names;
}

} // namespace zunto
