#pragma once

#include "games/kit/game.h"
#include "games/tracing/colouring/swatches.h"

namespace zunto {

/// A vehicle is shown and named, and then the child colours a blank one freely until no region is left white.
class FirstWordsColoring : public Game {
public:
    explicit FirstWordsColoring(Stage& stage);

private:
    void start() override;
    /// The backgrounds whose digits are listed do not suit the picture.
    void layOut(std::string_view unsuitedBackgrounds);
    /// A background other than the first whose number is not among the digits of the entry; none if there is none.
    Clip select_bg(std::string_view entry);
    void slideIn();
    void setGame();
    void select(const Clip& swatch);
    void colour(const Clip& region, Point touch);
    void onComplete();
    void celebrate();

    void slide(const Clip& clip, double x, Duration length) { scope.tween(clip, length, {.to = {.x = x}}); }
    /// The middle of what the palette leaves of the screen.
    double besidePalette() const { return (W - pallet.width()) / 2; }

    std::vector<Clip> bgHolder;
    std::vector<Clip> regions;
    Clip _curGame; ///< The picture to colour.
    Clip preview; ///< The finished picture.
    Clip txt;
    Clip pallet;
    Clip stars;
    Colour selectedColor = noColour;
    Subscription sparkle;
    Channel chime;
};

} // namespace zunto
