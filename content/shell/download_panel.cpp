/*
 * Builds the panel that shows how a download is going: a night-coloured card with a mascot behind
 * it, text fields, a progress bar with a star, and buttons to cancel or confirm. The bar's layers
 * share one track rectangle and are placed from the back to the front. The parts that change are
 * named clips, while card and stripes are flat drawings.
 */
#include "content/kit/button.h"
#include "content/kit/mascot.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/shell/host_parts.h"

namespace zunto::content::shell {
namespace {

using namespace palette;

constexpr double middle = 400; ///< The panel's origin is the middle of its left edge.
// Runs from x = 120 to 680 and from y = 42 to 90, in the middle of the panel.
constexpr Rect track{middle - 280, 42, 560, 48};
// The centre line of the three texts under the bar. OkBtn is placed from it as well.
constexpr double lastRow = 152;

/// An evening sky, on which white words read well.
Drawing nightCard()
{
    const Size size{700, 320};
    const Path face = rectangle(Rect::centred({}, size.width, size.height).grown(-12), 41);
    // Repaints the white paper of the dialog card with the same inset and radius, so that only the
    // yellow border is left of it.
    Drawing card = dialogCard(size, yellow).fill(face, linear(mix(night, blue, 0.45), mix(night, purple, 0.3)));
    for (const Point glint : {Point{-305, -108}, {-318, 36}, {312, -28}, {318, 70}, {-190, 128}, {196, 132}})
        card.add(kit::sparkle(7, pale(yellow)).faded(0.7).moved(glint));
    return card;
}

Drawing candyStripes()
{
    const Path bar = rectangle(track, track.height / 2);
    Drawing stripes;
    stripes.fill(bar, linear(lime, green));
    // A stripe leans 30 to the left at its foot, so the loop runs 30 past the end. The last one
    // starts at x = 692, beyond the bar's end at 680, yet its foot covers 662 to 686 and fills the
    // corner. The clip below cuts off the rest.
    for (double x = track.x; x < track.right() + 30; x += 52)
        stripes.fill(polygon({{x, track.y}, {x + 24, track.y}, {x - 6, track.bottom()}, {x - 30, track.bottom()}}),
                     white.withAlpha(0.25));
    stripes.fill(rectangle({track.x + 16, track.y + 8, track.width - 32, 9}, 4.5), white.withAlpha(0.45));
    return stripes.clipped(bar);
}

TextBox whiteField(Point centre, double width, double height = 50)
{
    return textField(Rect::centred(centre, width, height), 30, white, "", Face::Interface);
}

} // namespace

Art downloadPanel()
{
    ClipBuilder panel;
    panel.frame({0, -320, 2 * middle, 640}).passThrough();
    panel.place(kit::mascot(kit::MascotPose::Wave)).scaled(0.8).at(middle, -38);
    panel.place(nightCard().moved(middle, 62));

    TextBox headline = whiteField({middle, -16}, 560, 90);
    // The headline's box is 90 high for text of size 30, which leaves room for a second line.
    headline.wrap = true;
    panel.place("downloadingText1", headline);
    panel.place("downloadingText2", whiteField({middle, lastRow}, 300));
    // The three fields share a row without touching: this one covers x = 114 to 238, the middle
    // one 250 to 550 and pertext 562 to 686.
    panel.place("sizetext", whiteField({track.x + 56, lastRow}, 124));
    panel.place("pertext", whiteField({track.right() - 56, lastRow}, 124));

    const Path bar = rectangle(track, track.height / 2);
    panel.place("procBg", Drawing{}.fill(bar, linear(darker(night, 0.3), night)));
    panel.place("mainProcBar", candyStripes());
    // Drawn from its own origin and then moved to the track's corner, so that a change of its
    // horizontal scale keeps the left end in place.
    panel.place("procBar", Drawing{}.fill(rectangle({0, 0, track.width, track.height}), white)).at(track.origin());
    panel.place("proBorder", Drawing{}.stroke(bar, cream, 5));
    // Starts out centred on the left end of the track.
    panel.place("star", kit::glossy(star({}, 44, 24, 5, 8), yellow)).at(track.x, track.centre().y);

    panel.place("cancelBtn", kit::button(kit::Glyph::Close, red)).at(middle + 325, -88);
    // It takes the place of the second line, which has nothing to say about a failure.
    panel.place("OkBtn", kit::pillButton({330, 116}).add(kit::glyph(kit::Glyph::Tick).scaled(1.25).moved(0, -4)))
        .at(middle, lastRow - 22);
    return panel;
}

} // namespace zunto::content::shell
