/*
 * Moves a character between places by hops and falls, for games that supply the places and judge
 * them. Setup finds the character, lays any scenery and then calls the game's setUp. Runs of hops
 * are chains of callbacks: each landing asks the game whether to go on, and the last leads to its
 * closing action. One flag, travelling, decides whether the scenery scrolls; rideOff sets it and
 * celebrate clears it before the finale and the confetti.
 */
#include "games/climbing/crossing.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

constexpr double overlapped = 0.99; ///< Of a strip's width: where the next strip of scenery begins.

} // namespace

void Crossing::start()
{
    music.loop(packSound(rules.music));
    if (!rules.scene.empty())
        scene = fitCentred(movie[rules.scene], rules.sceneFit);
    character = (rules.inScene ? scene : movie)[rules.character].gotoAndStop(1);
    // The confetti is looked up beside the character, so he must have been found first.
    ending.hide(character.parent()[rules.confetti]);
    if (!rules.scenery.empty())
        layScenery();
    // Called last, so that the game can already use the scene, the character and the scenery.
    setUp();
}

void Crossing::hopTo(Point to, const Hop& hop, Action landed)
{
    // He is not returned to frame 1 on landing. Unless the caller changes it, he keeps the pose of
    // the hop.
    character.gotoAndStop(hop.pose);
    if (!hop.run.empty())
        character[hop.run].gotoAndPlay(1);
    if (!hop.sound.empty())
        sounds.play(commonSound(hop.sound));
    // He lands on the very point, whatever the rounding of the last step.
    scope.tween(character, hop.time, {.to = {.position = to}, .ease = hop.ease, .onEnd = [this, to, landed, hop] {
                                          character.moveTo(to);
                                          if (hop.settles) {
                                              const Clip run = character.gotoAndStop(hop.pose)[hop.run];
                                              run.gotoAndStop(run.frameCount())[hop.run].gotoAndStop(1);
                                          }
                                          landed();
                                      }});
}

void Crossing::hopAlong(std::vector<Point> stops, std::function<bool(std::size_t)> landed, Action across,
                        std::optional<Hop> first)
{
    hopOn(std::move(stops), 0, std::move(landed), std::move(across), first);
}

void Crossing::hopSaying(std::vector<Point> stops, std::vector<std::string_view> voices, Action across,
                         std::optional<Hop> first)
{
    const auto say = [this, voices = std::move(voices)](std::size_t stop) {
        // Stops beyond the end of the list are passed in silence, and the run goes on either way.
        if (stop < voices.size())
            sounds.play(packSound(voices[stop]));
        return true;
    };
    hopAlong(std::move(stops), say, std::move(across), first);
}

void Crossing::hopOn(std::vector<Point> stops, std::size_t at, std::function<bool(std::size_t)> landed, Action across,
                     const std::optional<Hop>& first)
{
    // With two stops this runs for 0 and 1, and at 2 calls across. An empty list calls it at once,
    // without a hop.
    if (at == stops.size())
        return across();
    // Copied out before the list is moved into the callback below, after which the original can no
    // longer be read.
    const Point stop = stops[at];
    hopTo(stop, at == 0 && first ? *first : rules.hop,
          [this, stops = std::move(stops), at, landed = std::move(landed), across = std::move(across)] {
              // A false answer ends the chain here: the remaining stops are dropped and across is
              // not called.
              if (landed(at))
                  hopOn(stops, at + 1, landed, across, {});
          });
}

Clip Crossing::fall(Point back, Action out)
{
    const Clip falling = take(rules.fall)[rules.fall.timeline];
    timelines.playOnce(falling, {{.label = std::string{rules.splash}, .sound = commonSound(rules.splashSound)}},
                       [this, back, out = std::move(out)] {
                           // Used by both ways back, so that he ends on the same point and on
                           // frame 1 before the game's own action runs.
                           const auto stand = [this, back, out] {
                               character.moveTo(back).gotoAndStop(1);
                               if (out)
                                   out();
                           };
                           if (rules.hopsBack)
                               return hopTo(back, stand);
                           stand();
                       });
    return falling;
}

Clip Crossing::take(const Stance& pose) const
{
    // A label takes precedence over a frame number.
    return pose.label.empty() ? character.gotoAndStop(pose.frame) : character.gotoAndStop(pose.label);
}

void Crossing::celebrate()
{
    travelling = false;
    // A stance left at its defaults, frame 0 with no label, means that there is no finale.
    if (rules.finale.frame == 0 && rules.finale.label.empty())
        return cheer();
    const Clip finale = take(rules.finale);
    // A finale without a timeline is a pose that he holds while the celebration begins.
    if (rules.finale.timeline.empty())
        return cheer();
    // The confetti, and the dimmer under it, wait unseen through the finale, so that the first frame of the
    // celebration is no heavier than the others.
    ending.readyDimmer(character.parent()[rules.confetti], rules.celebration);
    ending.ready(character.parent()[rules.confetti], rules.celebration);
    timelines.playOnce(finale[rules.finale.timeline], [this] {
        character.gotoAndStop(1);
        cheer();
    });
}

void Crossing::cheer()
{
    if (!rules.praise.empty())
        sounds.play(commonVoice(rules.praise));
    ending.confetitycode(character.parent()[rules.confetti], rules.celebration);
}

void Crossing::rideOff(const Clip& platform, Duration time, Action then)
{
    // Still set when the ride is over; celebrate clears it, or the game must.
    travelling = true;
    // Ends any hop still in progress, which would otherwise pull him against the ride.
    scope.killTweens(character.gotoAndStop(1));
    scope.tween(platform, time, {.to = {.x = -0.2 * platform.width()}});
    scope.tween(character, time, {.to = {.x = 0.5 * character.width()}, .onEnd = [this, platform, then] {
                                      // Both tweens last equally long, and his may end first.
                                      // Stopping the platform's lets the next action place it
                                      // without being overridden.
                                      scope.killTweens(platform);
                                      then();
                                  }});
}

void Crossing::layScenery()
{
    strips = movie.childrenContaining(rules.scenery);
    // Cut to a whole number: a width of 1024 gives 10 pixels a frame.
    stripSpeed = int(W / 100);
    for (double x = 0; const Clip& strip : strips) {
        scalingheight(strip.gotoAndStop(1), 1.01).moveTo({std::round(x), 0});
        // Strips 1000 wide start at 0, 990 and 1980.
        x += overlapped * strip.width();
    }
    scope.eachFrame([this] { scrollScenery(); });
}

void Crossing::scrollScenery()
{
    if (!travelling)
        return;
    for (const Clip& strip : strips)
        strip.moveBy({-stripSpeed, 0});
    // Those three strips, moving 10 a frame, stand at -1000, -10 and 980 after 100 frames, and the
    // first then goes to 980 + 990 = 1970.
    if (const Clip first = strips.front(); first.x() <= -first.width()) {
        // Laid a little over the last and above it, as at the start, with its edge on a whole pixel: there the
        // sky's edge and the meadow's would otherwise both be part-covered, and let a line of sky show through.
        first.setX(std::round(strips.back().x() + overlapped * first.width()));
        first.parent().addAt(first, strips.back().index());
        // Keeps the list in order from left to right, so the front is again the next strip to
        // leave the screen.
        std::ranges::rotate(strips, strips.begin() + 1);
    }
}

} // namespace zunto
