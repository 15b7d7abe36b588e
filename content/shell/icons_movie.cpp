/*
 * Builds the movie of icons: a clip with a download mark for each named icon, numbered headers,
 * spacers and two strips of letter boxes. The icons are first made into still pictures of one size
 * and handed over together, so that sharedLayers can split them into layers. Whatever it returns
 * is matched to the icons by position.
 */
#include "content/kit/button.h"
#include "content/kit/icon_frame.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/shell/shared_layers.h"
#include "content/shell/shell_movies.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

using namespace palette;

constexpr Rect iconBox{0, 0, kit::iconSide, kit::iconSide};
// With three rows a cell is 63 high. Ten columns make it 63 wide, nine make it 70.
constexpr Size stripSize{630, 189};
constexpr double stripTop = -10;
constexpr int stripRows = 3;
constexpr int stripBoxes = 27;

/// Colours that white text can be read on.
Colour deep(int index)
{
    constexpr std::array hues{purple, blue, red, teal, orange, green, pink};
    const Colour hue = hues[std::size_t(index) % hues.size()];
    // Purple, blue and red need less darkening than the other hues. The index wraps round, so 7 is
    // purple again.
    return darker(hue, hue == purple || hue == blue || hue == red ? 0.25 : 0.42);
}

Art downloadable(const std::vector<Drawing>& layers, const Art& mark)
{
    ClipBuilder icon;
    for (const Drawing& layer : layers)
        icon.place(layer);
    const Rect badge = kit::iconBadge;
    // The badge is measured from the icon's centre, while the icon here starts at its top left
    // corner, so half a side is added to both coordinates.
    icon.place("downbtn", mark)
        .fit({badge.x + iconBox.width / 2, badge.y + iconBox.height / 2, badge.width, badge.height});
    return icon;
}

/// The panel leaves a quarter of a header's height above its origin and a third below, so the rest is empty.
Art header(int number)
{
    constexpr Rect plate{22, -26, 340, 48};
    // Headers count from 1 and hues from 0.
    const Colour colour = deep(number - 1);
    Drawing ribbon;
    ribbon.frame({0, -55, 500, 100});
    ribbon.fill(rectangle({plate.x, plate.y + 4, plate.width, plate.height}, 24), darker(colour, 0.5));
    ribbon.fill(rectangle(plate, 24), linear(colour, darker(colour, 0.15))); // Deep enough for the white title.
    for (const double x : {plate.x + 26, plate.right() - 26})
        ribbon.fill(star({x, plate.centre().y}, 13, 7, 5, 2), yellow);

    ClipBuilder clip;
    clip.place(ribbon);
    // At 0.45 the field is 252 wide and covers x = 66 to 318. The stars at both ends of the plate
    // leave 61 to 323 free.
    clip.place("topicText", textField(Rect::centred({}, 560, 100), 70, white, "", Face::Interface))
        .at(plate.centre())
        .scaled(0.45);
    return clip;
}

Art letterBox(Size cell, bool forSongs)
{
    const Rect face = Rect::centred({0, -2}, cell.width - 7, cell.height - 10);
    // Called twice, so that the plain and the chosen face differ in colour but not in shape.
    const auto block = [&](Colour colour) {
        Drawing drawing;
        drawing.fill(rectangle({face.x, face.y + 4, face.width, face.height}, 14), darker(colour, 0.55));
        // Deep enough for the white letter that the host writes on it.
        drawing.fill(rectangle(face, 14), linear(darker(colour, 0.22), darker(colour, 0.4)));
        if (forSongs)
            drawing.add(kit::glyph(kit::Glyph::Music, yellow).fitted(34).moved(face.x + 34, -2));
        return drawing;
    };
    const Path ring = rectangle(Rect::centred({}, cell.width - 5, cell.height - 5), 16);

    ClipBuilder box;
    box.place(block(blue).frame(Rect::centred({}, cell.width, cell.height)));
    // Placed before the text, so that the letter stays readable above the red face.
    box.place("selectLetter", block(red).stroke(ring, white, 5));
    if (forSongs)
        box.place("textChar", textField(Rect::centred({}, 115, 30), 20, white, "", Face::Interface))
            .at(22, -2)
            .scaled(1.5);
    else
        box.place("textChar", textField(face, 40, white, "", Face::Interface));
    return box;
}

/// Three rows of boxes. The first box takes as many cells as the others leave over.
Art letterStrip(int columns)
{
    const Size cell{stripSize.width / columns, stripSize.height / stripRows};
    // Ten columns give 30 cells for 27 boxes, so the first box spans 30 - 27 + 1 = 4. Nine columns
    // give a span of 1, and then no box is drawn for songs. The formula suits 9 to 13 columns:
    // fewer give a span below 1, and more give one wider than a row.
    const int firstSpan = columns * stripRows - stripBoxes + 1;
    ClipBuilder strip;
    for (int box = 1, taken = 0; box <= stripBoxes; ++box) {
        const int span = box == 1 ? firstSpan : 1;
        // taken counts cells, not boxes. With ten columns box 2 starts at cell 4, so it is in row
        // 0 and centred at 4.5 * 63 = 283.5.
        const int row = taken / columns;
        const int column = taken % columns;
        strip.place(fmt::format("box{}", box), letterBox({span * cell.width, cell.height}, span > 1))
            .at((column + span / 2.0) * cell.width, stripTop + (row + 0.5) * cell.height);
        taken += span;
    }
    return strip;
}

// Nothing is drawn; the frame alone gives the clip its size.
Art spacer(double height)
{
    return holding(Drawing{}.frame({0, 0, iconBox.width, height}));
}

} // namespace

MovieBuilder iconsMovie(const std::vector<NamedIcon>& icons, int headers)
{
    MovieBuilder movie;
    const Art mark = kit::button(kit::Glyph::Download, blue);
    std::vector<Drawing> pictures;
    for (const NamedIcon& named : icons)
        pictures.push_back(named.icon.still().fitted(iconBox));
    // The pictures go in together and in the order of the icons, as the loop below uses the same
    // index for both.
    const auto layers = shell::sharedLayers(pictures);
    for (std::size_t i = 0; i < icons.size(); ++i)
        movie.place(icons[i].name, downloadable(layers[i], mark));
    for (int number = 1; number <= headers; ++number)
        movie.place(fmt::format("logo{}", number), header(number));
    movie.place("emptyIcon", spacer(30));
    movie.place("emptyIcon1", spacer(iconBox.height + 25));
    // Ten columns bring the wide songs box, while the nine of the next strip make 27 equal boxes.
    movie.place("navigateABC", letterStrip(10));
    movie.place("navigatephonics", letterStrip(9));
    return movie;
}

} // namespace zunto::content
