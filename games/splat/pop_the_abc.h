#pragma once

#include "games/splat/splat_engine.h"

namespace zunto {

/// Ten balloons that show one letter, chosen by the content number, rise in turn. Each burst speaks the letter; the
/// fifth ends the rise, and when it has burst the confetti comes.
class PopTheABC : public SplatEngine {
public:
    explicit PopTheABC(Stage& stage);

private:
    void start() override;
    void dropping(const Clip& balloon) override;
    void pressed(const Clip& balloon, Point at) override;

    int adder = 0;
};

} // namespace zunto
