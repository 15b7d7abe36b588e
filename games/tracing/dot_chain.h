#pragma once

#include "runtime/scope.h"

#include <functional>

namespace zunto {

/// How a chain of dots is drawn.
struct DotChainRules {
    Colour colour;
    double width = 5;
    /// A press on a dot joined already takes the line up again at the last one reached. Otherwise only the last one
    /// reached can be pressed.
    bool joinedStayPressable = false;
    /// The join of the last dot leaves the band on it, from the dot before, until `lift`; the finger is no longer
    /// followed.
    bool holdsLastBand = false;
};

/// Dots "btn1" onwards on a layer, joined in order by a line that the finger drags from the last one reached: while
/// the finger is down a rubber band follows it, and passing over the next dot joins it, so that several, or all, can
/// be joined in one stroke. Only the next dot counts; a release clears the band.
class DotChain {
public:
    /// What the game adds to each step.
    struct Hooks {
        std::function<void()> pressed; ///< A drawing begins, from `current()`.
        std::function<void()> moved; ///< The finger moves while drawing, before the band is drawn.
        std::function<void(int reached)> joined; ///< The dot is joined; the band is clear.
    };

    explicit DotChain(Scope& scope) : scope(scope) {}

    /// Counts the dots of the layer, from "btn1" on without a gap, and makes the first pressable. The band is drawn on
    /// `band`, and the finger followed over the whole movie.
    void lay(const Clip& movie, const Clip& dots, const Clip& band, DotChainRules rules, Hooks hooks);
    Clip dot(int number) const;
    int count() const { return dots; }
    int current() const { return reached; }
    bool complete() const { return reached >= dots; }
    /// Ends a drawing, if one is going on: the band clears, and the finger is no longer followed.
    void lift();

private:
    void press();
    void move(const PointerEvent& event);
    void join();

    Scope& scope;
    Clip movie;
    Clip layer;
    Clip band;
    DotChainRules rules;
    Hooks hooks;
    int dots = 0;
    int reached = 1;
};

} // namespace zunto
