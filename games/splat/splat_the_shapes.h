#pragma once

#include "games/splat/splat_engine.h"

namespace zunto {

/// Shapes of one kind, chosen by the content number, fall down the screen. Each splat speaks the shape's name.
class SplatTheShapes : public SplatEngine {
public:
    explicit SplatTheShapes(Stage& stage);

private:
    void start() override;
    void splatted(const Clip& item, Point at) override;

    int ShapeCount = 0;
};

} // namespace zunto
