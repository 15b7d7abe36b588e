#pragma once

#include "games/kit/hint.h"
#include "games/kit/sounds.h"
#include "games/kit/timelines.h"
#include "games/tracing/contract.h"

namespace zunto {

/// The first phase of the vehicle wash. The child joins the dots of the vehicle's `og`, and each join plays the
/// segment of the outline, `tar1` and so on, that runs between the two dots.
class WashDots {
public:
    WashDots(Scope& scope, Sounds& sounds) : scope(scope), sounds(sounds) {}

    /// The vehicle stands in its place. When the outline is whole it vanishes with the dots, and `then` runs.
    void start(const Clip& movie, const Clip& vehicle, Action then);

private:
    void mcDown();
    void drawLine(const PointerEvent& event);
    void removeLine();
    void join();
    void finish();
    void showHand();
    void tweenAnim();
    void stopPulse();

    Clip dot(int number) const { return dots.at(number - 1); }
    Clip segment(int number) const { return currentMc.child(tracing::segment, number); }

    Scope& scope;
    Sounds& sounds;
    Timelines timelines{scope};
    Hint hint{scope};
    Action onJoined;
    Clip movie;
    Clip currentMc;
    Clip _shapeDot; ///< The rubber band from the current dot to the finger.
    std::vector<Clip> dots;
    int ptCounter = 1; ///< The current dot.
    int ptTotalCounter = 0;
    Tween pulse; ///< Of the next dot.
    double restingScale = 1;
};

} // namespace zunto
