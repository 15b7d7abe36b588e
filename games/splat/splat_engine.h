#pragma once

#include "games/kit/game.h"
#include "games/kit/lanes.h"

#include <array>
#include <deque>

namespace zunto {

struct SplatRules {
    double itemHeight; ///< Of H.
    int splashes; ///< The movie's clips `anima1` and so on.
    Duration dropInterval;
    std::array<Band, 4> bands; ///< In widths of the item.
    double fall; ///< Of H, on each frame.
};

/// Items fall down four lanes, and a press takes one out of play. The items and the blots that they leave are the
/// movie's own clips, used over and over. What a splat says and counts for is the game's.
class SplatEngine : public Game {
protected:
    SplatEngine(Stage& stage, std::string_view pack, ScreenForm form, const SplatRules& rules);

    /// The item has been pressed at that point, and has left play.
    virtual void splatted(const Clip& item, Point at) = 0;

    /// Takes these items into play, prepares the splashes, and makes the first drop.
    void startFalling(const std::vector<Clip>& items);
    /// The items stay where they are, and still answer presses.
    void stopFalling() { lanes.halt(); }
    /// Plays the splash that has lain longest, and leaves its blot. Without a tint it keeps the one that it had.
    void anim(Point at, std::optional<Colour> tint);

private:
    void setLanes();
    void armDrop();
    void spalStart(const PointerEvent& press);
    void degrade();
    void raiseToSecond(const Clip& clip) const;

    const SplatRules rules;
    Lanes lanes;
    std::deque<Clip> animaArray; ///< The front one is used next.
    Subscription tmr;
};

} // namespace zunto
