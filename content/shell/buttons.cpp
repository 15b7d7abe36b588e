/*
 * Draws the shell's sign buttons, the download-all button with its label, and the menu at a
 * story's end, then exports them as symbols of the movie it is given. A sign is first drawn in a
 * square about the origin and then shifted, so that the exported symbol has its origin on a
 * corner.
 */
#include "content/kit/button.h"
#include "content/kit/effects.h"
#include "content/lettering/lettering.h"
#include "content/shell/host_parts.h"

namespace zunto::content::shell {
namespace {

using namespace palette;
using kit::Glyph;

/// The whole square takes a tap, for small fingers that miss the disc.
Drawing squareButton(Glyph sign, Colour colour)
{
    return kit::button(sign, colour).frame(Rect::centred({}, 100, 100));
}

// Moving the 100 wide square by half its side puts the origin on its top left corner.
Art fromTopLeft(Glyph sign, Colour colour)
{
    return holding(squareButton(sign, colour).moved(50, 50));
}

void exportDownloadAll(MovieBuilder& movie)
{
    // x runs from -98 to 0, so the origin is the top right corner.
    constexpr Rect box{-98, 0, 98, 76};
    const Colour colour = darker(blue, 0.2);
    Drawing button;
    button.frame(box).fill(rectangle(box, 22), white);
    button.fill(rectangle(box.grown(-3.5), 19), linear(colour, darker(colour, 0.25))); // Deep enough for white.
    button.add(kit::glyph(Glyph::Download).fitted(Rect::centred({box.centre().x, 27}, 34, 34)));
    movie.exportSymbol("downloadAllNew", holding(button));

    ClipBuilder label;
    label.frame(box);
    // The sign on the button is 34 high about y = 27 and ends at 44, so the text can start at 45.
    // Both symbols use the same box and line up when set at one origin.
    label.place("txtDownAll", textField({-91, 45, 84, 25}, 18, white, "", Face::Interface));
    movie.exportSymbol("downTxt", label);
}

/// The end of a story: again, or home.
Art storyEndMenu()
{
    ClipBuilder menu;
    menu.place(dialogCard({290, 140}, yellow));
    menu.place("btnreplay", kit::button(Glyph::Replay, green)).at(-64, 0);
    menu.place("btnhome", kit::button(Glyph::Home, orange)).at(64, 0);
    return menu;
}

} // namespace

void exportButtons(MovieBuilder& movie)
{
    movie.exportSymbol("btnhome", fromTopLeft(Glyph::Home, orange));
    movie.exportSymbol("btnBack", fromTopLeft(Glyph::Back, orange));
    movie.exportSymbol("btnSkip", fromTopLeft(Glyph::Skip, green));
    // Shifted to the left instead: it covers x = -100 to 0 and has its origin at the top right.
    movie.exportSymbol("SettingButton", holding(squareButton(Glyph::Gear, blue).moved(-50, 50)));
    movie.exportSymbol("stnextbutton", fromTopLeft(Glyph::Next, green));
    movie.exportSymbol("stprevbutton", fromTopLeft(Glyph::Back, green));
    movie.exportSymbol("finishVw", storyEndMenu());
    movie.exportSymbol("pointer", kit::starBurst());
    exportDownloadAll(movie);
}

} // namespace zunto::content::shell
