#pragma once

#include "games/kit/game.h"
#include "games/kit/lanes.h"

#include <array>
#include <deque>
#include <set>

namespace zunto {

/// Which item a drop takes.
enum class SplatPick {
    AnyWaiting, ///< One of those that wait, at random.
    InTurn, ///< The items in the order given, over and over, whether they wait or not.
};

/// The same band on each lane, in widths of the item to either side.
constexpr std::array<Band, 4> sameBands(double share)
{
    return {{{share, share}, {share, share}, {share, share}, {share, share}}};
}

/// When the wipe button sounds.
enum class WipeSound {
    EveryTap,
    AfterASplat, ///< Only at the first tap after a splat.
};

/// A bar at the top of the screen, above everything, which moves a step on with each splash that starts while it
/// stands still, and is full at the win.
struct ProgressBar {
    std::string_view name; ///< Empty on frame 1, each step ending on a frame labelled `step`, full on its last.
    std::string_view step;
    double height; ///< Of H.
    double y; ///< Of H.
};

struct SplatRules {
    double itemHeight; ///< Of H.
    int splashes; ///< The movie's clips `anima1` and so on.
    Duration dropInterval;
    std::array<Band, 4> bands; ///< In widths of the item.
    double fall; ///< Of H, on each frame.
    Heading heading = Heading::Down;
    Reach entry = {.flyers = -1};
    Reach exit = {.roots = 1.5};
    double splashHeight = 0.3; ///< Of H.
    double fadePerSplash = 0.02;
    SplatPick pick = SplatPick::AnyWaiting;
    /// Whether the drops stop while the child is away.
    bool pausesWhileAway = true;
    /// Degrees that an item turns on each frame of its fall: clockwise if its number is among the ten of 1 to 22
    /// drawn to turn so for the game, and else the other way.
    double turn = 0;
    /// Splashes that must finish for the win, at which the drops stop, the bar fills and the items in play freeze;
    /// none where the game counts for itself.
    int splashesToWin = 0;
    std::optional<ProgressBar> bar;
};

/// Items fall down four lanes, and a press takes one out of play. The items and the blots that they leave are the
/// movie's own clips, used over and over. What a splat says and counts for is the game's.
class SplatEngine : public Game {
protected:
    SplatEngine(Stage& stage, std::string_view pack, ScreenForm form, const SplatRules& rules);

    /// An item in play has been pressed at that point. By default it leaves play and is splatted.
    virtual void pressed(const Clip& item, Point at);
    /// The item has been pressed at that point, and has left play.
    virtual void splatted(const Clip& /*item*/, Point /*at*/) {}
    /// The item is about to set off.
    virtual void dropping(const Clip& /*item*/) {}
    /// A splash has come to its blot, and every blot has faded.
    virtual void splashEnded() {}
    /// An item in play has moved on.
    virtual void moved(const Clip& /*item*/) {}
    /// The splashes to win have finished.
    virtual void won() {}

    /// Takes these items into play, lays the bar, prepares the splashes, and makes the first drop. Items dropped in
    /// turn come in the order given. The splashes are named `splashName`1 and so on.
    void startFalling(const std::vector<Clip>& items, std::string_view splashName = {});
    /// The items stay where they are, and still answer presses.
    void stopFalling() { lanes.halt(); }
    /// No more drops come, also after the child has been away.
    void stopDropping();
    /// The items in play stay where they are, and answer presses no more.
    void freeze();
    /// Plays the splash that has lain longest, and leaves its blot. Without a tint it keeps the one that it had.
    void anim(Point at, std::optional<Colour> tint);
    /// For the letter games: puts their covers away, lays the background, and gives the content number's letter,
    /// none if it names no letter.
    std::optional<char> setUpLetters() const;
    /// Starts the fall of the content number's letter, its copies in the order of their numbers.
    void startLetters(char letter);
    /// The confetti over the dimmer as the movie has it, both made to fill the screen and raised; then the end.
    void celebrate();
    /// Every blot goes off the screen at once, until its splash is used again.
    void wipe() const;
    /// Shows the movie's `back` as a wipe button in the top right corner, above the items, which are raised to just
    /// below the topmost child: a tap wipes the blots away.
    void armWiper(WipeSound sound);

    Lanes lanes;

private:
    void setLanes();
    Clip drop();
    void armDrop();
    void spalStart(const PointerEvent& press);
    void degrade();
    void raiseToSecond(const Clip& clip) const;
    void spin(const Clip& item) const;
    void stepTheBar();
    void splashFinished();

    const SplatRules rules;
    std::set<int> clockwise; ///< The item numbers that turn clockwise in this game.
    std::vector<Clip> inTurn; ///< Of the items dropped in turn.
    std::size_t r = 0; ///< The item whose turn is next.
    bool frozen = false;
    bool stopped = false; ///< No more drops.
    bool sign = false; ///< A splat since the last wipe.
    std::deque<Clip> animaArray; ///< The front one is used next.
    Subscription tmr;
    Clip bar;
    Subscription barStepping;
    int finished = 0; ///< Splashes.
};

} // namespace zunto
