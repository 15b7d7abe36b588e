/*
 * Reads a page's SVG into ordered layers and renders them as stills or clips. lineDrawing sorts
 * the parts into lines beneath, regions with the lines above them, and eyes. coloured stacks these
 * again from the bottom up, and both the white backing and the icon start from that still.
 * placeLayers keeps the same order but hands each region to its caller, so that a region can be a
 * clip of its own.
 */
#include "content/tracing/colouring/line_drawing.h"

#include "content/base/disk.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/pictures/svg_import.h"

#include <fmt/core.h>

#include <algorithm>

namespace zunto::content {
namespace {

using Region = LineDrawing::Region;

constexpr double canvasHeight = 200;

Region regionOf(const Drawing& element)
{
    // The element needs at least one figure, and the fill of its first one stands for the whole
    // region.
    Region region{.colour = element.figures().front().fill.colour};
    for (const Figure& figure : element.figures()) {
        region.area.fill(figure.path, palette::white);
        // The outline goes into a layer of its own, so that paint put on the area never hides it.
        region.above.add(Figure{.path = figure.path, .stroke = figure.stroke});
    }
    return region;
}

/// The point of the area that is farthest from its edge and from all that covers it.
Point heartOf(const Drawing& area, const Drawing& covering, double step)
{
    const Shape own{area.figures()};
    const Shape cover{covering.figures()};
    // Growing the box by a step puts the first row and column of the grid outside the area, so
    // even a shape that fills its bounds has closed points to be measured against.
    const Rect box = area.bounds().grown(step);
    std::vector<Point> open;
    std::vector<Point> closed;
    for (double y = box.y; y <= box.bottom() + step; y += step)
        for (double x = box.x; x <= box.right() + step; x += step)
            (own.covers({x, y}) && !cover.covers({x, y}) ? open : closed).push_back({x, y});

    // This centre remains the answer when no grid point is open, as in a region that is wholly
    // covered or thinner than the grid.
    Point heart = box.centre();
    double most = 0;
    for (const Point point : open) {
        double room = box.width;
        // The search ends as soon as the point cannot beat the best so far.
        for (auto other = closed.begin(); other != closed.end() && room > most; ++other)
            room = std::min(room, distance(point, *other));
        if (room > most) {
            most = room;
            heart = point;
        }
    }
    return heart;
}

} // namespace

LineDrawing lineDrawing(std::string_view word, double height, Point centre)
{
    auto parts = importSvgParts(readFile(sourcePath(fmt::format("content/tracing/colouring/pages/{}.svg", word))));
    Drawing whole;
    for (const SvgPart& part : parts)
        whole.add(part.drawing);
    const double scale = height / canvasHeight;
    // The rightmost step applies first. At a height of 512 the scale is 2.56, so the canvas's top
    // edge goes from 0 to -100 and then to 256 above the centre.
    const Matrix into = Matrix::translation(centre) * Matrix::scaling(scale, scale) *
                        Matrix::translation({-whole.bounds().centre().x, -canvasHeight / 2});

    LineDrawing picture{.box = Rect::centred(centre, whole.bounds().width * scale, height)};
    // The file's order matters: a part without an id joins the lines above the latest region, or
    // those beneath if no region has come yet.
    for (const SvgPart& part : parts) {
        const Drawing element = part.drawing.transformed(into);
        if (part.id == "eyes")
            picture.eyes = element;
        else if (!part.id.empty())
            picture.regions.push_back(regionOf(element));
        else
            (picture.regions.empty() ? picture.beneath : picture.regions.back().above).add(element);
    }

    Drawing covering = picture.eyes;
    // Going from the top down, covering holds just what is drawn over the region at hand. Its own
    // area is added only after its heart is found, or it would cover itself.
    for (auto region = picture.regions.rbegin(); region != picture.regions.rend(); ++region) {
        region->heart = heartOf(region->area, covering.add(region->above), 2 * scale);
        covering.add(region->area);
    }
    return picture;
}

Drawing inSuggestedColour(const Region& region, int)
{
    return region.area.tinted(region.colour);
}

Drawing coloured(const LineDrawing& picture, const Colourist& look)
{
    Drawing still = picture.beneath;
    int number = 0;
    for (const Region& region : picture.regions)
        still.add(look(region, ++number)).add(region.above);
    return still.add(picture.eyes);
}

Drawing backing(const LineDrawing& picture, double margin)
{
    const Drawing still = coloured(picture);
    Drawing sheet;
    for (const Figure& figure : still.figures()) {
        // A stroke lies half on each side of its path, hence twice the margin: a width of 4 with a
        // margin of 6 becomes 16, which is 6 more on either side.
        if (figure.stroke.paint)
            sheet.stroke(figure.path, palette::white, figure.stroke.width + 2 * margin);
    }
    return sheet;
}

void placeLayers(ClipBuilder& clip, const LineDrawing& picture,
                 const std::function<void(const Region&, int number)>& placeRegion)
{
    if (!picture.beneath.empty())
        clip.place(picture.beneath).passThrough();
    int number = 0;
    for (const Region& region : picture.regions) {
        placeRegion(region, ++number);
        clip.place(region.above).passThrough();
    }
}

Art blinkingEyes(const LineDrawing& picture)
{
    ClipBuilder clip;
    if (picture.eyes.empty())
        return clip;
    // Centring the eyes and then placing them at their old centre makes the blink squash them
    // about their own middle.
    Placing& eyes = clip.place(picture.eyes.centred()).at(picture.eyes.bounds().centre());
    eyes.key(24).after(2).scaled(1, 0.15).after(3).scaled(1).key(56);
    return clip;
}

Drawing iconOfPage(std::string_view word, const Drawing& tool, Colour background)
{
    // The right edge lies at x = 10, and beyond it the white area shows as still unpainted.
    const Path leftHalf = rectangle({-100, -100, 110, 200});
    const Drawing halfDone = coloured(lineDrawing(word, 138, {0, -5}), [&](const Region& region, int number) {
        return Drawing{region.area}.add(inSuggestedColour(region, number).clipped(leftHalf));
    });
    return kit::iconFrame(palette::lighter(background, 0.2), kit::IconKind::Colouring)
        .add(halfDone)
        .add(tool.rotated(-50).moved(22, 74));
}

} // namespace zunto::content
