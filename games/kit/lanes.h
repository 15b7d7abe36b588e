#pragma once

#include "games/kit/pool.h"
#include "runtime/scope.h"

#include <functional>

namespace zunto {

/// The way that flyers go across the screen.
enum class Heading { Down, Up, Left, Right };

/// A place along the way: so many of the screen's length, of the display root's, of the flyer's own and of points,
/// added up.
/// Along the way means heights for flyers that fall or rise, and widths for those that go sideways.
struct Reach {
    double screens = 0;
    double roots = 0;
    double flyers = 0;
    double points = 0; ///< Of the display, whatever its size.
};

/// How far a flyer may be sent to either side of its lane's centre: `before` towards the smaller coordinates,
/// `after` towards the larger. They count in the flyer's own widths across the way, or in the screen's.
struct Band {
    double before;
    double after;
    bool ofScreen = false;
    /// So many of the flyer's own widths across the way come off each end, so that it lies whole within the band.
    double inset = 0;
};

/// Whether a flyer is tested against the exit before or after it moves on a frame.
enum class Order { TestThenMove, MoveThenTest };

enum class LaneDraw {
    OtherThanLast, ///< Never the same lane twice in a row.
    Any,
};

/// Where the lanes lie and how their flyers go.
struct LaneRules {
    Heading heading;
    /// Across the way, in the screen's units: an x for flyers that fall or rise, a y for those that go sideways.
    std::vector<double> centres;
    /// One for each lane, or none, which puts every flyer on its lane's centre.
    std::vector<Band> bands = {};
    double speed = 0; ///< Of H, on each frame; 0 for flyers that their own timelines carry.
    Reach entry = {}; ///< Where a flyer sets off.
    std::optional<Reach> exit = {}; ///< Where it leaves play, when it has come that far; none for never.
    std::optional<Reach> park = {}; ///< Where a flyer that has left play waits; otherwise where it left.
    LaneDraw draw = LaneDraw::OtherThanLast;
    /// The lane that counts as drawn before the first send, which `OtherThanLast` then avoids; none for no such lane.
    std::optional<int> lastBefore = {};
    Order order = Order::TestThenMove;
};

/// Clips of the movie that fly along lanes, over and over: each is either waiting, hidden, or in play. The lanes
/// count from 0. What a flyer looks like, what a tap on it does and when the next sets off is the game's.
class Lanes {
public:
    using Each = std::function<void(const Clip&)>;

    Lanes(Scope& scope, Random& random, Size screen, LaneRules rules)
        : scope(scope), random(random), screen(screen), rules(std::move(rules)), last(this->rules.lastBefore)
    {
    }

    /// It waits until it is sent.
    void add(const Clip& flyer)
    {
        if (!pool.waiting(flyer))
            pool.add(flyer);
    }
    /// Out of play where it is, and not waiting until it is added again.
    void withdraw(const Clip& flyer) { pool.withdraw(flyer); }
    /// Sends a waiting flyer, drawn at random, along a lane drawn by the rules. The lane is drawn also when none
    /// waits. `prepare` runs on the flyer just before it is placed. Tests false if none was sent.
    Clip send(const Each& prepare = {});
    /// As `send`, with a flyer drawn among the waiting ones that `which` accepts.
    Clip sendAmong(const std::function<bool(const Clip&)>& which, const Each& prepare = {});
    /// Sends that flyer along that lane, if it is waiting. Tests false if it was in play already.
    Clip send(const Clip& flyer, int lane, const Each& prepare = {});
    /// Sends that flyer along a lane drawn by the rules, as long as any flyer waits: one that is in play already
    /// starts again, and is still in play once. The lane is drawn also when none waits. Tests false if none was sent.
    Clip sendInTurn(const Clip& flyer, const Each& prepare = {});
    /// Out of play, and waiting again, unless it waits already.
    void recall(const Clip& flyer) { pool.recall(flyer); }
    bool waiting(const Clip& flyer) const { return pool.waiting(flyer); }
    /// Oldest first. It is a copy, so a walk over it may recall.
    std::vector<Clip> inPlay() const { return pool.inPlay(); }
    /// The lane of the last draw; before the first, the rules' `lastBefore`.
    std::optional<int> lastLane() const { return last; }

    /// For lanes whose places depend on the movie.
    void setCentres(std::vector<double> centres) { rules.centres = std::move(centres); }

    /// From now on, on each frame, each flyer in play moves on by the speed, oldest first, and those that have come to
    /// the exit leave play. `step` runs for each flyer that has moved and stays in play; `left` for each that has left.
    void fly(Each step = {}, Each left = {});
    /// Those in play stay where they are.
    void halt() { flight.cancel(); }

private:
    bool upright() const { return rules.heading == Heading::Down || rules.heading == Heading::Up; }
    double along(const Reach& reach, const Clip& flyer) const;
    double alongOf(const Clip& flyer) const;
    void place(const Clip& flyer, double across, double along) const;
    void enter(const Clip& flyer, int lane, const Each& prepare);
    int drawLane();
    void onFrame(const Each& step, const Each& left);
    bool hasLeft(const Clip& flyer, const Each& left);

    Scope& scope;
    Random& random;
    const Size screen;
    LaneRules rules;
    Pool pool;
    std::optional<int> last;
    Subscription flight;
};

} // namespace zunto
