#pragma once

#include "games/kit/game.h"
#include "games/shooting/contract.h"

namespace zunto {

/// An archer at the lower left shoots an arrow along a parabola at three bubbles at the right edge. The first bubble
/// that the arrow's head touches decides the shot; one that touches none is wrong. How the bow is aimed, and what a
/// touch, a right and a wrong shot mean, is the game's.
class Archery : public Game {
protected:
    using Game::Game;

    /// The background, the archer, the banner at that height and the back button; the dots, hidden; the bubbles, on
    /// their frame 1 in their slots.
    void layOut(double questionHeight);
    /// Every bubble back to its slot by its place in `_optArray`, on its frame 1.
    void toSlots() const;

    /// The arrow's place at flight step c, in the archer's space, and its heading there.
    Point arrowAt(double c) const;
    double headingAt(double c) const;
    /// Flies the arrow from the bow with `_pull` and `_rt`. The first bubble that its head touches is handed to
    /// `touched`, and its burst starts; at the end of the flight comes `landed`.
    void fly();
    /// The bubble that a flight at that angle would touch first, if any. The arrow is left hidden at the bow.
    Clip wouldTouch(double angle);

    /// The archer's animation of a right or a wrong shot, and then the action. Meanwhile a bubble that has burst is
    /// put out of the way after a right shot, or held just before its end after a wrong one.
    void playRight(Action then);
    void playWrong(Action then);

    virtual void touched(const Clip& bubble) = 0;
    virtual void landed() = 0;

    Clip player;
    std::vector<Clip> _optArray; ///< The bubbles; place i is the slot at 0.25 H × (i + 1).
    std::vector<Clip> _dotArray;
    double _pull = 0;
    double _rt = 0;
    Point bowPos; ///< The launch point, in the archer's space.
    bool _isRight = false;

private:
    bool onFlightFrame();
    void afterAnimation(const char* label, const char* animation, bool right, Action then);

    std::vector<Point> slots;
    double _counter = 0;
    Subscription flight;
    Subscription check;
};

/// The text of a bubble.
std::string wordOnBubble(const Clip& bubble);
void writeOnBubble(const Clip& bubble, std::string_view text);

} // namespace zunto
