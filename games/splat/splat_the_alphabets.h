#pragma once

#include "games/splat/splat_engine.h"

namespace zunto {

/// Ten copies of one letter, chosen by the content number, fall in turn. Each splat speaks the letter, and the first
/// splash to end after the fifth brings the confetti.
class SplatTheAlphabets : public SplatEngine {
public:
    explicit SplatTheAlphabets(Stage& stage);

private:
    void start() override;
    void splatted(const Clip& item, Point at) override;
    void splashEnded() override;

    int adder = 0;
    bool celebrating = false;
};

} // namespace zunto
