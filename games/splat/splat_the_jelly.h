#pragma once

#include "games/splat/splat_engine.h"

namespace zunto {

/// Jellies of one colour, chosen by the content number, fall fast. Each splat says the colour and leaves a blot of
/// it, a button wipes the blots away, and five splats win.
class SplatTheJelly : public SplatEngine {
public:
    explicit SplatTheJelly(Stage& stage);

private:
    void start() override;
    void splatted(const Clip& item, Point at) override;

    int JellyCount = 0;
};

} // namespace zunto
