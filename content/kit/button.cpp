/*
 * Draws the signs and the buttons that carry them. A sign is looked up as path data, then filled,
 * stroked or both. The round button is a pill as wide as it is high, with the sign and its shadow
 * added on top, so both kinds of button get their rim, edge and shine from the same code.
 */
#include "content/kit/button.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

/// A sign as an area to fill and lines to draw, in SVG path data. Either may be empty.
struct Outline {
    std::string_view area;
    std::string_view lines;
    // Width of the lines. The signs that have lines all give their own, so this value stands only
    // where there is nothing to stroke.
    double pen = 9;
};

Outline outlineOf(Glyph sign)
{
    // There is no default label, so a compiler can warn when a new Glyph has no case. A value that
    // matches none falls through to an empty Outline, and glyph then returns a drawing with
    // nothing in it.
    switch (sign) {
    case Glyph::Home: return {"M0-23 24-1H17V21H7V6H-7V21H-17V-1H-24Z", ""};
    case Glyph::Back: return {"M-23 0-2-20V-7H21V7H-2V20Z", ""};
    case Glyph::Next: return {"M23 0 2-20V-7H-21V7H2V20Z", ""};
    case Glyph::Skip: return {"M-17-17 8 0-17 17ZM14-17H18V17H14Z", ""};
    case Glyph::Play: return {"M-12-20 22 0-12 20Z", ""};
    case Glyph::Pause: return {"M-15-18H-7V18H-15ZM7-18H15V18H7Z", ""};
    case Glyph::Close: return {"", "M-15-15 15 15M15-15-15 15", 11};
    case Glyph::Tick: return {"", "M-18 2-6 15 19-14", 11};
    case Glyph::Download: return {"M0 9-15-7H-5V-23H5V-7H15Z", "M-20 13V21H20V13", 7};
    case Glyph::Replay: return {"M21-21V-5H5Z", "M14-12A18 18 0 1 0 16 9", 8};
    case Glyph::Speaker: return {"M-23-7H-14L-2-18V18L-14 7H-23Z", "M8-8Q14 0 8 8M16-16Q28 0 16 16", 5};
    case Glyph::Music:
        return {"M-8-17 17-22V-16L-8-11ZM-20 16a6 5 0 1 0 12 0a6 5 0 1 0-12 0ZM5 12a6 5 0 1 0 12 0a6 5 0 1 0-12 0Z",
                "M-8 15V-15M17 11V-20", 5};
    case Glyph::Book: return {"M-4-12Q-12-18-23-16V14Q-12 12-4 18ZM4-12Q12-18 23-16V14Q12 12 4 18Z", ""};
    case Glyph::Star: return {"M0-24 7-9 23-7 12 5 15 21 0 13-15 21-12 5-23-7-7-9Z", ""};
    case Glyph::Heart: return {"M0-10C5-24 22-20 22-6C22 6 8 14 0 21C-8 14-22 6-22-6C-22-20-5-24 0-10Z", ""};
    case Glyph::Lock: return {"M-16-2H16V20H-16Z", "M-10-2V-11A10 10 0 0 1 10-11V-2", 6};
    case Glyph::Grid: return {"M-18-18h13v13h-13ZM5-18h13v13h-13ZM-18 5h13v13h-13ZM5 5h13v13h-13Z", ""};
    case Glyph::Gear:
        return {"",
                "M-13 0a13 13 0 1 0 26 0a13 13 0 1 0-26 0M0-15V-21M0 15V21M-15 0H-21M15 0H21"
                "M11 11 15 15M-11 11-15 15M11-11 15-15M-11-11-15-15",
                10};
    }
    return {};
}

} // namespace

Drawing glyph(Glyph sign, Colour colour)
{
    // The area is also outlined in its own colour, which softens the corners and adds 2.5 on each
    // side. New path data must leave room for this: the house spans 48 as written and about 53
    // when drawn, within the 56 allowed.
    constexpr double rounding = 5;
    const Outline outline = outlineOf(sign);
    Drawing drawn;
    if (!outline.area.empty())
        drawn.fill(svgPath(outline.area), colour, colour, rounding);
    if (!outline.lines.empty())
        drawn.stroke(svgPath(outline.lines), colour, outline.pen);
    return drawn;
}

Drawing button(Glyph sign, Colour colour)
{
    // The shadow is 3 lower than the sign, and the two are shrunk and lifted together. The sign
    // ends up centred on y = -3, nearer the middle of the face, which is itself raised above its
    // edge.
    const Drawing shadow = glyph(sign, darker(colour, 0.35)).moved(0, 3);
    return blankButton(colour).add(Drawing{shadow}.add(glyph(sign)).scaled(0.92).moved(0, -3));
}

Drawing blankButton(Colour colour)
{
    return pillButton({100, 100}, colour);
}

Drawing pillButton(Size size, Colour colour)
{
    const double unit = size.height / 100;
    // Shrinks the button by inset on all sides, then moves the top edge down by drop and the
    // bottom edge up by lift, all in hundredths of the height. A negative drop raises the top.
    const auto pill = [&](double inset, double drop, double lift) {
        const Rect box = Rect::centred({}, size.width, size.height).grown(-inset * unit);
        return rectangle({box.x, box.y + drop * unit, box.width, box.height - (drop + lift) * unit}, box.height / 2);
    };
    // The shine stops 22 units short of each end, so the width has to be more than 0.44 of the
    // height for any to be left.
    const Rect shine{-size.width / 2 + 22 * unit, -40 * unit, size.width - 44 * unit, 34 * unit};

    Drawing key;
    // Each pill leaves a strip of the last one showing at the bottom. On a button 100 high the
    // shadow ends at 50, the white rim at 46, the dark edge at 40 and the face at 35, which makes
    // the key look thick.
    key.fill(pill(0, 0, 0), ink.withAlpha(0.22)).fill(pill(1, -1, 3), white);
    key.fill(pill(7, -1, 3), darker(colour, 0.3));
    key.fill(pill(7, -1, 8), linear(lighter(colour, 0.22), colour));
    return key.fill(rectangle(shine, 17 * unit), linear(white.withAlpha(0.4), white.withAlpha(0)));
}

} // namespace zunto::content::kit
