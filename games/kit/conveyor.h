#pragma once

#include "runtime/scope.h"

namespace zunto {

/// Things that slide to the left, a step each frame. A row's pieces stand side by side, and each comes back at the
/// row's right end once it has gone past the left edge of the screen, so that the row seems to have no end (a belt,
/// the ground of a ride); they keep the spacing that the row's first two had when it was added. A rider slides with
/// them and goes off the screen. Steps are in the space of each thing's parent.
class Conveyor {
public:
    explicit Conveyor(Scope& scope) : scope(scope) {}

    /// Its pieces from left to right; one alone comes back a width of its own after itself.
    void addRow(std::vector<Clip> pieces, double step);
    void carry(Clip rider, double step);
    /// Slides everything from the next frame on, and then runs the action, each frame until `stop`.
    void start(Action eachFrame = {});
    void stop() { sliding.cancel(); }
    bool running() const { return sliding.active(); }

private:
    struct Row {
        std::vector<Clip> pieces;
        double step;
        double spacing;
    };
    void slide();

    Scope& scope;
    std::vector<Row> rows;
    std::vector<std::pair<Clip, double>> riders;
    Action then;
    Subscription sliding;
};

} // namespace zunto
