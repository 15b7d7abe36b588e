#pragma once

#include "app/host.h"
#include "platform/graphics/cached_renderer.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/robot_reins.h"
#include "tests/playtest/kit/toddler.h"

#include <set>

namespace zunto {

/// What the monkey has been through, over all starts of the application.
struct MonkeyTally {
    std::uint64_t events = 0;
    int starts = 0;
    int itemsOpened = 0;
    int itemsFinished = 0;
    int waysHome = 0; ///< How often the home screen was looked for.
    int framesDrawn = 0;
    std::set<std::string> drivers;
    std::map<std::string, int> sights; ///< How often each screen and dialog came up.
    std::map<std::string, std::uint64_t> problems; ///< Each with the event at which it first showed.
};

/// One start of the whole application in a toddler's hands, on a device whose network and attention come and go.
/// Now and then someone older passes the gate, plays a stretch of the game properly, or looks for the home screen.
class Monkey final : Child::World {
public:
    Monkey(const HeadlessOptions& options, MonkeyTally& tally);

    /// Until the tally has that many events or the application is closed.
    void play(std::uint64_t lastEvent);

private:
    void act();
    void pressBackKey();
    void goToBackground();
    void changeNetwork();
    void passGate();
    void letRobotPlay();
    void findWayHome();
    bool atGrades() const;
    bool tapFirstOf(std::span<const std::string_view> names);
    void watch();
    void report(const std::string& problem);

    Stage& stage() override { return device.stage; }
    void pass(Duration time) override { reins.pass(time); }
    Clip movie() const override;
    bool over() const override;
    std::vector<std::string> heard() const override;

    MonkeyTally& tally;
    HeadlessDevice device;
    RobotReins reins{device};
    Toddler toddler;
    Child helper;
    Scope scope{device.stage, "monkey"};
    stories_MainDoc host;

    CachedRenderer renderer;
    Image picture;
    int turnsToDraw = 0;

    int launch = 0; ///< Of the item that was seen last.
    std::size_t firstSound = 0; ///< Of that item.
    int launchBeingPlayed = 0;
    std::map<SymbolPtr, std::string_view> dialogsBySymbol;
    std::set<std::string> inSight; ///< The screen and the dialogs on it.
    std::optional<std::set<std::string>> ofTheHomeScreen; ///< Its lasting things.
};

} // namespace zunto
