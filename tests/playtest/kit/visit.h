#pragma once

#include "platform/headless/headless_device.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

struct Listing;

struct VisitOptions {
    Size size{1024, 768};
    std::uint64_t seed = 1;
    bool armProcessor = false;
};

/// One visit to one item of the built content. The real host starts on a new device, downloads the item and launches
/// it; when the constructor returns, the driver has just been started. It throws if the item does not start.
///
///     Visit visit{"DotToDotAnimals_4"};
///     visit.child.tap(visit["ccontent/btn1"]);
///     EXPECT_THAT(visit.takeHeard(), Contains("1_Voxa"));
class Visit final : Child::World {
public:
    explicit Visit(std::string_view itemName, VisitOptions options = {});
    explicit Visit(const Listing& listing, VisitOptions options = {});
    ~Visit() override;

    Stage& stage() override { return device.stage; }
    Clip movie() const override;
    /// A part of the movie by its path, as in "ccontent/btn1".
    Clip operator[](std::string_view path) const;
    /// Since the driver was started.
    Duration elapsed() const;
    /// Whether the host has left the item, for whatever reason.
    bool over() const override;
    /// Whether the driver has raised the end event.
    bool finished() const;

    /// The sounds started from the launch up to the end event, without folder and ".mp3".
    std::vector<std::string> heard() const override;
    /// Those of them that were started since the last call.
    std::vector<std::string> takeHeard();
    int timesHeard(std::string_view pattern) const;
    /// Whether such a sound is being heard now.
    bool sounding(std::string_view pattern);

    /// Lets the item's robot play until the condition holds, and stops it on the spot: its finger may be down.
    /// False if the item ended, the robot was done or the time ran out first.
    bool playUntil(const std::function<bool()>& condition, Duration limit = 10min);
    /// Returns to the catalog by the back key.
    void leave();
    /// Missing children and sounds, each told once. After `leave` also what the driver has left behind.
    std::vector<std::string> problems();
    /// Whether the host has gone on to an item after this one.
    bool wentOn() const;

    HeadlessDevice device;
    Child child;
    /// Runs after each turn of the loop while the item is going.
    std::function<void()> onTurn;

private:
    void pass(Duration time) override;
    void input(const std::function<void()>& act) override { device.turn(act); }

    struct State;
    std::unique_ptr<State> state;
};

} // namespace zunto
