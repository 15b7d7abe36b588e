#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/tracing/colouring/swatches.h"
#include "games/tracing/contract.h"

namespace zunto {

/// A colouring page: the child chooses swatches and taps regions, or drags crayons over the picture. The names of the
/// children of `ccontent` say which:
///
///     c...             a region; `color_1` to `color_<n>` must all be coloured
///     colorWrong_cat   a region that says "cat" and takes no colour
///     x...             a swatch; one with tracing::colouring::clearing in its name clears the selection
///     red_obj          a crayon that sounds "red" while it is held, with its tip `_end`
///     ...target...     a part for the crayons, with a frame labelled with the name of each
///     noColor          each region takes only the swatch after which a child of it is named
///     removecolor      a region vanishes a second after it is coloured
///     multiTapArrow    there is a hint for each counted region, not only one for the start
class Colouring : public Activity {
public:
    Colouring(Stage& stage, std::string word) : Activity(stage, std::move(word)) {}

private:
    void start() override;
    void prepare(const Clip& child);

    void chooseColour(const Clip& tapped);
    void tapRegion(const Clip& region);
    void fill(const Clip& region);
    void checkCompletion();
    void bringToLife();

    void pickUpCrayon(const Clip& crayon);
    void rubCrayon(const Clip& crayon);
    Drop putDownCrayon();

    void speakWord();

    bool has(std::string_view flag) const { return bool(ccontent.find(flag)); }
    Clip counted(int number) const { return ccontent.child(tracing::colouring::region, number); }
    void hideArrow() const;

    Clip ccontent;
    Colour selectedColour = noColour;
    std::string selectedSwatch;
    bool complete = false; ///< Every counted region is coloured.
    bool colorDone = false; ///< The crayons have been over every target.
    int tapArrowNum = 1;
    Subscription tapBurst;
    Dragging dragging{scope};
    Track crayonSound{scope};
};

} // namespace zunto
