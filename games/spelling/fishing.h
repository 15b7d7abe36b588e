#pragma once

#include "games/kit/game.h"

#include <cmath>

namespace zunto {

/// How the fish of one fishing game are dealt.
struct FishRules {
    double height; ///< Of each fish, as a share of the screen's height.
    bool tails; ///< Each fish has a `tail` that turns with its `body`.
};

/// Fishing from a boat: three fish swim to and fro below it, each with a word; the child drags the hook onto one
/// and lets go. The hook travels back to rest, and a fish that is caught is pulled aboard by the one in the boat.
///
/// The movie holds `bg` and `bg1`, the `boat` with the rod's tip `pnt1` and the hook `pnt2`, the fish (`fish1` and
/// so on, with `body` and `txt`), the animated boat `aniBoat`, `lose`, `ani` and `wrongScreen`. Everything moves by
/// frames, at the application's frame rate.
class FishingGame : public Game {
protected:
    FishingGame(Stage& stage, std::string_view pack, FishRules rules) : Game(stage, pack), fishRules(rules) {}

    /// The layout that every game and round starts from. The host's back button stays where it is.
    void layOut();
    /// The boat and its moments at the start of a game or round: the hook glints, the pull waits at its start, and
    /// the finale and the lose screen are out of sight.
    void readyTheBoat();
    /// Puts every fish away, and brings the first three into play with these words. `placeX` and `placeY` give the
    /// starting point of each, in turn.
    void enterPlay(const std::vector<std::string_view>& labels, const std::function<double(std::size_t)>& placeX,
                   const std::function<double(std::size_t)>& placeY);
    void armHook();
    void disarmHook();
    /// Starts the frame handler that swims the fish and draws the line, and takes the hook's rest from where it is.
    void watch(Point lineFrom);

    /// Judges a release over the fish that the hook overlaps, in the order of play.
    virtual void onUp(const std::vector<std::size_t>& overlapping) = 0;
    /// The hook is back at rest after a release.
    virtual void onRest() = 0;
    /// A pulled fish is aboard.
    virtual void goToNext() = 0;
    /// The child has taken the hook.
    virtual void onHookTaken() {}

    /// The fish is caught: it goes above the screen and hangs on the hook, which can no longer be taken.
    void caught(std::size_t fish);
    /// The fish darts off the way it faces, and swims back from beyond the edge, unless it is told to stay away.
    void flee(std::size_t fish, bool comesBack = true);
    /// The one in the boat pulls the fish that hangs on the hook aboard.
    void pull(Location whistle);
    /// The finale: the one in the boat cheers while `ani` plays once, and then the game ends.
    void celebrate();
    /// Stops the swimming and the line.
    void stopWatching();
    /// A whole number of steps above `min`, so that with fractional bounds it can pass `max` by less than one.
    double randomRange(double min, double max) { return min + std::floor(random.uniform() * (max - min + 1)); }
    /// A fish's word.
    const std::string& labelOf(std::size_t fish) const { return labels.at(fish); }
    /// The hook's fish is handed from the boat to the animation of the pull.
    Clip aniMonster() const { return movie["aniBoat"]["aan"]["aniMonster"]; }

    Clip boat, hook;
    std::size_t caughtCount = 0;
    bool pullPending = false;

private:
    enum class Swim { Swimming, Tapped, Fleeing, Leaving };
    struct Fish {
        Clip clip;
        double speed = 0;
        Swim swim = Swim::Swimming;
    };

    void onDragDown();
    void release();
    void onEnter();
    void swim(Fish& fish) const;
    void fn_hook(std::size_t fish);
    void face(const Fish& fish, double direction) const;
    static double facing(const Fish& fish);
    void drawLine() const;
    void arrive();

    FishRules fishRules;
    std::vector<Fish> inPlay;
    std::vector<std::string> labels;
    Point lineStart;
    Point rest; ///< Of the hook, in the boat's space.
    Point offset; ///< From the hook to its rest, at the release.
    bool returning = false;
    int look = 1; ///< Of the fish last caught.
    Subscription enter;
    Subscription drag;
};

} // namespace zunto
