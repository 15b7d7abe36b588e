#pragma once

#include "games/kit/game.h"
#include "games/kit/lanes.h"

namespace zunto {

/// How things fly in from the right in a space game.
struct SpaceFlight {
    double speed; ///< Of H, on each frame.
    double entry; ///< Of W, where they set off.
    std::vector<double> lanes = {}; ///< Heights, of H; a game may set them once it has laid the movie out.
};

/// A game in endless space: the strips `bg1` to `bg3` stand side by side and scroll to the left on every frame. The
/// rocket flies on the left, and things fly in along lanes from the right. What they are and what meeting them means
/// is the game's.
class SpaceGame : public Game {
protected:
    using Accepts = std::function<bool(const Clip&)>;

    SpaceGame(Stage& stage, std::string_view pack, SpaceFlight flight);

    /// Sizes and places the strips, and scrolls them from now on until the game ends.
    void scrollSpace();
    /// The rocket of that height, at that point; the blast and the flash of a wrong answer hidden, the victory
    /// fitted to the screen.
    void layRocket(double height, Point at);
    /// A flyer of that fraction of H, which waits to be sent.
    void addFlyer(const Clip& flyer, double height);
    /// One flyer now, and one at every period until `stopLaunches`, each drawn among the waiting ones along a lane
    /// drawn among all. When none waits, that launch is skipped. `prepare` dresses each before it sets off.
    void launchEvery(Duration period, Lanes::Each prepare);
    /// As `launchEvery`, each drawn among the waiting ones that `among` accepts. It is asked anew at each launch.
    void launchEvery(Duration period, std::function<Accepts()> among, Lanes::Each prepare);
    void stopLaunches() { launches.cancel(); }
    /// From now on, on every frame, each flyer in sight whose part that `struck` gives overlaps the box calls `met`,
    /// in the order in which they were added, until `pauseHits`.
    void watchHits(Clip box, std::function<Clip(const Clip& flyer)> struck, Lanes::Each met);
    /// The tests pause; those left of this frame's pass are still made.
    void pauseHits() { hitTests.cancel(); }
    /// The tests go on as `watchHits` set them.
    void resumeHits();
    /// Shows the blast at that point and on that frame, and plays its child of that name once; the blast is hidden
    /// when the child reaches that frame, or its end.
    Clip burstAt(Point at, std::string_view child, int frame = 1, int until = 0);

    /// The rocket moves a lane up or down: by a swipe that begins on one of the clips, or, once the tutorial is over,
    /// by a press on one above or below it. First the hand shows a swipe up, then one down, and only these count
    /// until they are made; then comes `ready`. Between lanes, and at the edge, the rocket stays.
    void steer(std::vector<Clip> pressable, Action ready);

    Lanes flyers;

private:
    void onBgFrame();
    void showSwipe(double fromY, double by);
    void stopHand();
    void released(Point at);
    int swipe(Point released) const;
    bool moveRocket(int way);

    enum class Step { Up, Down, Playing };

    std::vector<double> laneHeights;
    std::vector<Clip> added;
    Subscription launches;
    Clip rocketBox;
    std::function<Clip(const Clip&)> struck;
    Lanes::Each met;
    Subscription hitTests;
    Action whenReady;
    Step step = Step::Up;
    std::optional<Point> pressed;
    Subscription handSlide;
    Tween handTween;
};

} // namespace zunto
