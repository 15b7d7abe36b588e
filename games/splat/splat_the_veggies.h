#pragma once

#include "games/splat/splat_engine.h"

namespace zunto {

/// The vegetables of the content number's set fall and turn, some one way and some the other; each splat names the
/// set's vegetable and leaves a blot of the juice of what was splatted. The movie's button wipes the blots, and the
/// fifth splat brings the confetti: the game ends when a splash or the confetti is over.
class SplatTheVeggies : public SplatEngine {
public:
    explicit SplatTheVeggies(Stage& stage);

private:
    void start() override;
    void splatted(const Clip& item, Point at) override;
    void splashEnded() override;

    int adder = 0; ///< Splats so far.
    bool sign = false; ///< A splat since the last wipe.
};

} // namespace zunto
