#pragma once

#include "games/feeding/contract.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/tracing/dot_chain.h"

namespace zunto {

/// What a drawn meal draws and feeds, and how it sounds.
struct DrawnMealRules {
    std::string_view pack;
    std::string_view music;
    std::string_view instruction;
    /// The common voice that names picture n once it is whole; the pictures are as many as the names.
    std::string (*title)(int number);
    int pictures = 0;
    int counted = 10; ///< Dots joined after this one are joined without a voice.
    double fallStep = 90; ///< Screen pixels a frame, on every screen.
    Duration rest = 1000ms; ///< Of the whole picture, before it slides away.
    /// The picture whose whole picture whistles at its frame labelled `whistleLabel`, if any.
    int whistling = -1;
    std::string_view whistleLabel;
    /// The monster that eats, where there are more than this one and another; otherwise the first.
    int monster = 2;
};

/// The child joins the dots of a picture (tracing's `DotChain`) while a voice counts them, sees it whole and hears its
/// name, and then drags the real thing, which has fallen onto a table, into the mouth of a monster that has popped
/// up. The monster's clips sound as their frame labels say, and the confetti bursts as it goes.
class DrawnMeal : public Game {
public:
    DrawnMeal(Stage& stage, const DrawnMealRules& rules) : Game(stage, rules.pack), rules(rules) {}

    /// Whether a monster's frame label names a sound, and which. Only a common sound can be named.
    static std::optional<Location> cueSound(std::string_view label);

private:
    void start() override;
    void playGame();
    void moved();
    void joined(int reached);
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

    Clip dot(int number) const { return chain.dot(number); }
    Clip segment(int number) const { return picture.child(feeding::veggies::segment, number); }
    Clip part(const char* name) const { return chosen[name]; }

    const DrawnMealRules& rules;
    DotChain chain{scope};
    Dragging dragging{scope};
    Hint hint{scope};
    Clip picture; ///< The dot picture.
    Clip done;
    Clip realVegetable;
    Clip chosen; ///< The monster.
    std::vector<Clip> vegetables; ///< The real vegetables of every picture.
    Location title;
    int number = 0;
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
