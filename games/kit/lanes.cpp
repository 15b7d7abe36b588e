/*
 * Sends pooled clips along lanes and moves them frame by frame. Each way of sending settles a lane
 * and a flyer, then meets in `enter`, which places the flyer at the entry. From `fly` on,
 * `onFrame` walks the flyers in play, and `hasLeft` returns those at the exit to the pool, ready
 * to be sent again. Positions are worked out as across and along the way, and only `place` turns
 * them into x and y.
 */
#include "games/kit/lanes.h"

#include "runtime/stage.h"

namespace zunto {

int Lanes::drawLane()
{
    const int count = int(rules.centres.size());
    last = rules.draw == LaneDraw::OtherThanLast ? drawOtherThan(random, 0, count - 1, last)
                                                 : random.randomRange(0, count - 1);
    return *last;
}

Clip Lanes::send(const Each& prepare)
{
    // Drawn before the pool is asked, so a send that finds no flyer still changes `last`.
    const int lane = drawLane();
    const Clip flyer = pool.sendAny(random);
    if (flyer)
        enter(flyer, lane, prepare);
    return flyer;
}

Clip Lanes::sendAmong(const std::function<bool(const Clip&)>& which, const Each& prepare)
{
    const int lane = drawLane();
    const Clip flyer = pool.sendAny(random, which);
    if (flyer)
        enter(flyer, lane, prepare);
    return flyer;
}

Clip Lanes::send(const Clip& flyer, int lane, const Each& prepare)
{
    if (!pool.send(flyer))
        return {};
    // Set only once the flyer is sent; the next draw then avoids this chosen lane too, under
    // `OtherThanLast`.
    last = lane;
    enter(flyer, lane, prepare);
    return flyer;
}

Clip Lanes::sendInTurn(const Clip& flyer, const Each& prepare)
{
    const int lane = drawLane();
    if (!pool.anyWaiting() || !pool.take(flyer))
        return {};
    enter(flyer, lane, prepare);
    return flyer;
}

void Lanes::enter(const Clip& flyer, int lane, const Each& prepare)
{
    // Runs before anything is measured, so a size that it changes counts for the band and the
    // entry.
    if (prepare)
        prepare(flyer);
    double across = rules.centres.at(std::size_t(lane));
    if (!rules.bands.empty()) {
        const Band& band = rules.bands.at(std::size_t(lane));
        const double unit =
            band.ofScreen ? (upright() ? screen.width : screen.height) : (upright() ? flyer.width() : flyer.height());
        const double inset = band.inset * (upright() ? flyer.width() : flyer.height());
        // For a falling flyer 80 wide on a screen 1000 wide, a band of the screen with `before`
        // 0.1, `after` 0.2 and `inset` 0.5 gives offsets from -60 to 160.
        across += random.between(-band.before * unit + inset, band.after * unit - inset);
    }
    place(flyer, across, along(rules.entry, flyer));
}

double Lanes::alongOf(const Clip& flyer) const
{
    return upright() ? flyer.height() : flyer.width();
}

double Lanes::along(const Reach& reach, const Clip& flyer) const
{
    const Clip root = scope.stage().root();
    return reach.screens * (upright() ? screen.height : screen.width) +
           reach.roots * (upright() ? root.height() : root.width()) + reach.flyers * alongOf(flyer) + reach.points;
}

void Lanes::place(const Clip& flyer, double across, double along) const
{
    flyer.moveTo(upright() ? Point{across, along} : Point{along, across});
}

void Lanes::fly(Each step, Each left)
{
    flight = scope.eachFrame([this, step = std::move(step), left = std::move(left)] { onFrame(step, left); });
}

bool Lanes::hasLeft(const Clip& flyer, const Each& left)
{
    if (!rules.exit)
        return false;
    const bool forwards = rules.heading == Heading::Down || rules.heading == Heading::Right;
    const double at = upright() ? flyer.y() : flyer.x();
    const double exit = along(*rules.exit, flyer);
    // A flyer exactly at the exit has left.
    if (forwards ? at < exit : at > exit)
        return false;
    // Parking and recall come before `left`, which therefore finds the flyer in its waiting place
    // and may send it again.
    if (rules.park)
        place(flyer, upright() ? flyer.x() : flyer.y(), along(*rules.park, flyer));
    pool.recall(flyer);
    if (left)
        left(flyer);
    return true;
}

void Lanes::onFrame(const Each& step, const Each& left)
{
    const bool forwards = rules.heading == Heading::Down || rules.heading == Heading::Right;
    // The speed counts in screen heights for sideways flyers too: 0.01 on a height of 768 is 7.68
    // a frame, negative for `Up` and `Left`.
    const double move = (forwards ? 1 : -1) * rules.speed * screen.height;
    const bool testFirst = rules.order == Order::TestThenMove;
    for (const Clip& flyer : pool.inPlay()) {
        // Testing first lets a flyer that crosses the exit in its move still have its `step`, and
        // it leaves on the next frame.
        if (testFirst && hasLeft(flyer, left))
            continue;
        flyer.moveBy(upright() ? Point{0, move} : Point{move, 0});
        if (!testFirst && hasLeft(flyer, left))
            continue;
        if (step)
            step(flyer);
    }
}

} // namespace zunto
