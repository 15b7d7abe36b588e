#pragma once

#include "games/kit/game.h"
#include "games/shooting/contract.h"

namespace zunto {

/// How the child sends the arrow.
enum class Aim {
    Drag, ///< Draws the bow back from the archer, and lets go.
    Tap, ///< Taps a bubble, and the archer shoots at it at full pull.
};

/// What the archery games differ by.
struct ArcheryRules {
    double questionHeight; ///< Of H.
    Aim aim;
};

/// An archer at the lower left shoots an arrow along a parabola at three bubbles at the right edge. The first bubble
/// that the arrow's head touches decides the shot: right when it carries the wanted text, wrong otherwise, also when
/// it touches none. After a right shot its bubble goes away; after a wrong one every bubble is whole again with its
/// text, and the child shoots again. What the texts are, what is heard and how a game ends is the game's.
class Archery : public Game {
protected:
    Archery(Stage& stage, std::string_view pack, ArcheryRules rules) : Game(stage, pack), rules(rules) {}

    /// The background, the archer, the banner and the back button; the dots, hidden; the bubbles, on their frame 1
    /// in their slots.
    void layOut();
    /// Every bubble in its slot and whole, the texts written on them in their order, the archer idle, and the child
    /// may shoot.
    void ask(std::vector<std::string> texts);
    /// The child may shoot again.
    void listen();

    /// The arrow has met a bubble with that text.
    virtual void onTouch(std::string_view text, bool right) = 0;
    /// The flight is over, and `hits` counts a right shot already; the archer's animation of it follows.
    virtual void onLanding(bool right) = 0;
    /// The archer's animation of a right shot is over.
    virtual void afterRight() = 0;

    Clip player;
    std::string wanted;
    int hits = 0;

private:
    void toSlots() const;
    Point arrowAt(double c) const;
    double headingAt(double c) const;
    void pressed(Point at);
    void dragged(Point at);
    void letGo();
    void tapped(const Clip& bubble);
    /// The table's angle for the bubble, or, where that shot would not meet the bubble on this screen, one that does.
    double angleFor(const Clip& bubble);
    /// The bubble that a flight at that angle would touch first, if any. The arrow is left hidden at the bow.
    Clip wouldTouch(double angle);
    /// Flies the arrow from the bow with `pull` and `rt`; the first bubble that its head touches bursts.
    void fly();
    bool flying() const;
    void landed();
    /// The archer's animation, and then the action. Meanwhile a bubble that has burst is put out of the way after a
    /// right shot, or held just before its end after a wrong one.
    void afterAnimation(const char* label, const char* animation, bool right, Action then);
    void stopAiming();

    const ArcheryRules rules;
    std::vector<Clip> bubbles; ///< Place i is the slot at 0.25 H × (i + 1).
    std::vector<Point> slots;
    std::vector<std::string> written;
    std::vector<Clip> dots;
    double pull = 0;
    double rt = 0;
    Point bowPos; ///< The launch point, in the archer's space.
    Point pressedAt;
    double counter = 0;
    bool right = false;
    Subscription press;
    Subscription moves;
    Subscription release;
    std::vector<Subscription> taps;
    Subscription bowScript;
    Subscription flight;
    Subscription check;
};

} // namespace zunto
