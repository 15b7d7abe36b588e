#pragma once

#include "games/splat/splat_engine.h"

namespace zunto {

/// Candies of one colour, chosen by the content number, fall; each splat says the colour, and a bar at the top moves
/// a step on with each splash that starts while it stands still. Five finished splashes win.
class splatTheCandies : public SplatEngine {
public:
    explicit splatTheCandies(Stage& stage);

private:
    void start() override;
    void splatted(const Clip& item, Point at) override;
    void won() override;
};

} // namespace zunto
