#pragma once

#include "games/feeding/contract.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"

namespace zunto {

/// The child joins the dots of a vegetable while a voice counts them, sees it whole and hears its name, and then
/// drags the real vegetable, which has fallen onto a table, into the mouth of a monster that has popped up.
class WeLoveVeggies : public Game {
public:
    explicit WeLoveVeggies(Stage& stage) : Game(stage, feeding::veggies::pack) {}

    /// Whether a monster's frame label names a sound, and which. Only a common sound can be named.
    static std::optional<Location> cueSound(std::string_view label);

private:
    void start() override;
    void strtGame();
    void playGame();
    void mcDown();
    void drawLine(const PointerEvent& event);
    void removeLine();
    void joinNextDot();
    void tweenAnim(const Clip& dot);
    void mcEnterFrame();
    void drawingFrame();
    void showFinished();
    void tweenComp1();
    void fall();
    void land();
    void startFruitDrag();
    Drop onFruitUp();
    void judgeFeeding();
    void eatingFrame();
    void playCues();

    Clip dot(int number) const { return og.child(feeding::veggies::dot, number); }
    Clip segment(int number) const { return picture.child(feeding::veggies::segment, number); }
    Clip part(const char* name) const { return chosen[name]; }

    Dragging dragging{scope};
    Hint hint{scope};
    Clip picture; ///< The dot picture.
    Clip og; ///< Its dots.
    Clip line; ///< The rubber band.
    Clip done;
    Clip realVegetable;
    Clip chosen; ///< The monster.
    std::vector<Clip> vegetables; ///< The real vegetables of every picture.
    Location title;
    int number = 0;
    int ptCounter = 1;
    int ptTotalCounter = 0;
    int pulsing = 0; ///< The dot that pulses, if any.
    double restingScale = 1;
    Tween pulse;
    bool drawn = false; ///< The last dot is joined.
    bool finishedShown = false;
    bool leaving = false;
    bool sceneChanging = false; ///< The garden gives way to the kitchen.
    bool falling = false;
    bool eaten = false;
    bool retreating = false;
    Subscription frames;
    Subscription judging;
    Channel eatingCue;
    Channel otherCue;
};

} // namespace zunto
