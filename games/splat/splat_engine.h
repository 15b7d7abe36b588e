#pragma once

#include "games/kit/game.h"
#include "games/kit/pool.h"

#include <array>
#include <deque>

namespace zunto {

/// How far to either side of its lane's centre an item may be dropped, in widths of the item.
struct Band {
    double left;
    double right;
};

struct SplatRules {
    double itemHeight; ///< Of H.
    int splashes; ///< The movie's clips `anima1` and so on.
    Duration dropInterval;
    std::array<Band, 4> bands;
    double fall; ///< Of H, on each frame.
};

/// Items fall down four lanes, and a press takes one out of play. The items and the blots that they leave are the
/// movie's own clips, used over and over. What a splat says and counts for is the game's.
class SplatEngine : public Game {
protected:
    SplatEngine(Stage& stage, std::string_view pack, ScreenForm form, const SplatRules& rules)
        : Game(stage, pack, form), rules(rules)
    {
    }

    /// The item has been pressed at that point, and has left play.
    virtual void splatted(const Clip& item, Point at) = 0;

    /// Takes these items into play, prepares the splashes, and makes the first drop.
    void startFalling(const std::vector<Clip>& items);
    /// The items stay where they are, and still answer presses.
    void stopFalling() { falling.cancel(); }
    /// Plays the splash that has lain longest, and leaves its blot. Without a tint it keeps the one that it had.
    void anim(Point at, std::optional<Colour> tint);

private:
    void setLanes();
    void armDrop();
    void t();
    void spalStart(const PointerEvent& press);
    void degrade();
    void raiseToSecond(const Clip& clip) const;

    const SplatRules rules;
    Pool pool;
    std::deque<Clip> animaArray; ///< The front one is used next.
    std::optional<int> rNo; ///< The lane of the last drop, from 0.
    Subscription tmr;
    Subscription falling;
};

} // namespace zunto
