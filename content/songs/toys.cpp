/*
 * Makes the moving clips of the songs out of keys and frame labels. Some run by themselves, such
 * as dancingAt and wanderer; others rest on frame 1 and hold labelled stretches to be played from
 * there. Keys are added after the latest key of a placed body, so the order of the calls is the
 * order of the frames, and labels are put where the body has got to.
 */
#include "content/songs/toys.h"

#include "content/kit/tappable.h"
#include "content/movie/clip_builder.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace zunto::content {
namespace {

constexpr int swellFrames = 11;

void swell(Placing& body)
{
    body.after(4, Ease::QuadOut).scaled(1.2).after(swellFrames - 4).scaled(1);
}

// Takes 16 frames. The two moves are relative and cancel out, so the body lands where it stood,
// wherever that is.
void jump(Placing& body)
{
    body.after(2).scaled(1.1, 0.88);
    body.after(6, Ease::QuadOut).moved(0, -48).scaled(0.96, 1.05);
    body.after(5, Ease::QuadIn).moved(0, 48).scaled(1.08, 0.92).after(3).scaled(1);
}

/// A clip that rests on its first frame, and sounds as it leaves it.
ClipBuilder resting(const std::string& cue)
{
    ClipBuilder clip;
    clip.label(1, "stop");
    // Without a cue, frame 2 stays free for a label of the caller's, as in duet.
    if (!cue.empty())
        clip.label(2, cue);
    return clip;
}

} // namespace

Art dancingAt(const Art& art, const std::vector<Duration>& times)
{
    ClipBuilder clip;
    Placing& body = clip.place(art);
    for (const Duration time : times) {
        // A swell that is due while the last one still runs waits for its end: after one from
        // frame 30 to 41, a time at frame 36 starts at 42. The times must therefore ascend.
        body.key(std::max(body.latestKey() + 1, static_cast<int>(toSeconds(time) * framesPerSecond)));
        swell(body);
    }
    return clip.stop(body.latestKey());
}

Art dancingOnCues(const Art& art, const std::vector<Duration>& times, const std::string& cue)
{
    // A clip is held on its cue until that step of the music ends, a quarter of a second after its middle.
    std::set<long> steps;
    // Times that fall in one step share a single dance: 3.9 s and 4.0 s give 7.1 and 7.3, both
    // step 7. That step has its middle at 3.5 s and ends at 3.75 s, just ahead of the word.
    for (const Duration time : times)
        steps.insert(std::lround(2 * toSeconds(time) - 0.7));

    ClipBuilder clip = resting(cue);
    Placing& body = clip.place(art);
    jump(body);
    clip.label(body.after(1).latestKey(), "landed");
    for (const long step : steps) {
        clip.label(body.after(1).latestKey(), std::to_string(step));
        swell(body);
        // Sends the clip back to rest, or it would run on into the stretch of the next step.
        clip.goToAndStop(body.after(1).latestKey(), 1);
    }
    return clip;
}

Art twirler(const Art& art)
{
    ClipBuilder clip;
    Placing& body = clip.label(1, "idleStart").place(art);
    body.after(14).rotated(7).after(28).rotated(-7).after(14).rotated(0);
    clip.label(body.latestKey(), "idleStop").label(body.after(1).latestKey(), "tapStart");
    // The spin ends at 360 degrees and full size, which looks the same as the upright start of the
    // idle sway.
    body.after(12, Ease::QuadIn).rotated(180).scaled(1.25).after(12, Ease::QuadOut).rotated(360).scaled(1);
    return clip;
}

Art wanderer(const Art& art, const std::vector<Point>& way, int frames, const std::string& cue)
{
    ClipBuilder clip;
    Placing& body = clip.label(1, "tapplay").place("wanderer_TAP", kit::tappable(art, kit::Reaction::Wiggle, cue));
    // One leg more than there are points, for the way home. The division drops the rest: 100
    // frames and two points make three legs of 33.
    const int leg = frames / static_cast<int>(way.size() + 1);
    for (const Point point : way)
        body.after(leg).at(point);
    body.after(leg).at(0, 0);
    return clip;
}

Art riser(const Art& art, double rise, int frames, const std::string& cue)
{
    constexpr int fade = 8;
    // The distance covered during a fade, which keeps the speed even. A rise of 300 in 120 frames
    // gives 20, so the keys lie at -20, -280 and -300. Being unseen at both ends hides the leap
    // back to the start. The frames must number more than 16.
    const double edge = rise * fade / frames;
    ClipBuilder clip;
    Placing& body = clip.label(1, "tapstop").place("riser_TAP", kit::tappable(art, kit::Reaction::Swell, cue));
    body.alpha(0).key(fade, Ease::Linear).at(0, -edge).alpha(1);
    body.key(frames - fade, Ease::Linear).at(0, edge - rise).key(frames, Ease::Linear).at(0, -rise).alpha(0);
    return clip;
}

Art trafficToTheLeft(const std::vector<Toy>& vehicles)
{
    ClipBuilder road;
    for (int number = 0; const auto& [art, at, cue] : vehicles)
        road.place(fmt::format("vehicle{}_TAP_RUNN", ++number), kit::tappable(art, kit::Reaction::Hop, cue)).at(at);
    return road;
}

Art convoy(const std::vector<Toy>& parts, Point away)
{
    ClipBuilder group;
    for (int number = 0; const auto& [art, at, cue] : parts)
        group.place(fmt::format("part{}_TAP_M", ++number), kit::tappable(art, kit::Reaction::Hop, cue)).at(at);
    ClipBuilder clip = resting("");
    // The parts sit in one group, so they travel together and can still be tapped one by one.
    clip.place("group_MULTI", group).after(24).at(away).after(24).at(0, 0);
    return clip;
}

Art duet(const Toy& left, const Toy& right, const Art& ball)
{
    const auto topOf = [&](const Toy& toy) {
        // Puts the ball's middle half its height above the toy's upper edge, then 12 lower so that
        // they touch.
        return toy.at + Point{0, toy.art.bounds().y - ball.bounds().height / 2 + 12};
    };
    const Point apex = (topOf(left) + topOf(right)) * 0.5 - Point{0, 90};
    ClipBuilder clock;
    Placing& flight = clock.label(1, "ONLEFT").label(14, "ONRIGHT").place(ball).at(topOf(left));
    // Slowing on the way up and speeding up on the way down makes it look thrown. Frame 26 is back
    // at the place of frame 1, so the flight can repeat.
    flight.key(7, Ease::QuadOut).at(apex).key(14, Ease::QuadIn).at(topOf(right));
    flight.key(20, Ease::QuadOut).at(apex).key(26, Ease::QuadIn).at(topOf(left));

    // A side plays until the next label of either side.
    ClipBuilder clip = resting("");
    int start = 2;
    for (const auto& [side, toy] : {std::pair{"ONLEFT", &left}, {"ONRIGHT", &right}}) {
        clip.label(start, side).label(start + 1, toy->cue);
        Placing& body = clip.place(side, toy->art.still()).at(toy->at).key(start);
        jump(body);
        // The left side takes frames 2 to 18 and the right side 19 to 35. The label set at 36
        // after the loop ends the right side's stretch.
        start = body.latestKey() + 1;
    }
    clip.label(start, "ONLEFT").lasts(start).place("ball_SYNCINNER", clock).passThrough();
    return clip;
}

Art leader(const Art& art, const std::string& cue, const std::string& startLabel)
{
    ClipBuilder clip = resting(cue);
    swell(clip.label(4, startLabel).place(art));
    return clip;
}

Art follower(const Art& art, const std::string& cue, const std::string& leaderName, int delay)
{
    ClipBuilder clip = resting(cue);
    Placing& body = clip.place(art);
    jump(body);
    // The follower's own jump ends here and goes back to rest. The second stretch, under the
    // leader's name, waits for the delay before it jumps, so followers with growing delays jump
    // one after another.
    clip.goToAndStop(body.after(1).latestKey(), 1).label(body.after(1).latestKey(), leaderName);
    jump(body.after(1 + delay));
    return clip;
}

} // namespace zunto::content
