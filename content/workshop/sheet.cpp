/*
 * Draws captioned pictures in a grid on one image, and takes such pictures from clips. frameCells
 * samples a clip over time, childCells shows its named children, and childAt walks down a path to
 * one child. contactSheet gives each cell a room of the same size and fits its view into it.
 */
#include "content/workshop/sheet.h"

#include "content/lettering/lettering.h"
#include "content/movie/clip_builder.h"
#include "content/movie/content_error.h"
#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zunto::content {
namespace {

constexpr double sheetWidth = 1920;
constexpr double captionHeight = 22;
constexpr double margin = 5;
constexpr int mostColumns = 14;
constexpr int mostFrames = 24;

Rect viewOf(const Cell& cell)
{
    return cell.view.empty() ? cell.picture.bounds() : cell.view;
}

/// Cells take the shape of the middling picture, within reason.
double cellAspect(const std::vector<Cell>& cells)
{
    std::vector<double> aspects;
    for (const Cell& cell : cells)
        aspects.push_back(viewOf(cell).width / std::max(viewOf(cell).height, 1e-6));
    std::ranges::sort(aspects);
    // With an even count this takes the upper of the two middle values. There must be at least one
    // cell, which contactSheet makes sure of.
    return std::clamp(aspects[aspects.size() / 2], 0.75, 2.4);
}

const Timeline& timelineOf(const Art& art)
{
    static const Timeline none;
    const auto* timeline = std::get_if<Timeline>(&art.symbol()->body);
    return timeline ? *timeline : none;
}

} // namespace

Image contactSheet(const std::vector<Cell>& cells)
{
    if (cells.empty())
        throw ContentError{"there is nothing to show"};
    const int count = static_cast<int>(cells.size());
    const double aspect = cellAspect(cells);
    // Ten cells of aspect 1.6: the root of 10 is 3.16, less 0.3 is 2.86, so 3 columns. Each cell
    // is 640 wide and 422 high with its caption, and 4 rows make a sheet of 1920 by 1688.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.6 / aspect) - 0.3)), 1, mostColumns);
    // With few cells the second limit applies, so that a picture's part of the cell is at most 800
    // high.
    const double width = std::min(sheetWidth / columns, 800 * aspect);
    const double height = width / aspect + captionHeight;
    const int rows = (count + columns - 1) / columns;

    Image sheet = blankImage(static_cast<int>(width * columns), static_cast<int>(height * rows), Colour::rgb(0xffffff));
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[i];
        const int row = i / columns;
        const Rect room = Rect{i % columns * width, row * height, width, height - captionHeight}.grown(-margin);
        const Matrix placed = fitting(viewOf(cell), room.grown(-margin));
        Drawing page;
        page.fill(rectangle(room, margin), Colour::rgb(0xdde3ea));
        page.add(cell.picture.transformed(placed).clipped(rectangle(room)));
        page.add(
            letteringIn({room.x, room.bottom(), room.width, captionHeight}, cell.caption, 15, Colour::rgb(0x303040)));
        drawShape(sheet, Shape{page.figures()});
    }
    return sheet;
}

std::vector<Cell> frameCells(const Art& clip)
{
    const Timeline& timeline = timelineOf(clip);
    // A clip of one frame may still move through its children, so four moments spread over two
    // seconds are shown.
    const int last = timeline.frames > 1 ? timeline.frames : 2 * framesPerSecond;
    const int count = timeline.frames > 1 ? std::min(last, mostFrames) : 4;
    std::vector<Cell> cells;
    Rect view;
    for (int i = 0; i < count; ++i) {
        // Spreads the cells from the first frame to the last: of 48 frames in 24 cells, i = 1
        // gives frame 3 and i = 23 gives frame 48. count is at least 2, so the divisor is never
        // zero.
        const int frame = 1 + i * (last - 1) / (count - 1);
        Cell& cell = cells.emplace_back(std::to_string(frame), clip.still(frame));
        for (const Label& label : timeline.labels)
            if (label.frame == frame)
                cell.caption += ' ' + label.name;
        view = view.united(cell.picture.bounds());
    }
    // All frames share the united view, so they are drawn to one scale and movement shows.
    for (Cell& cell : cells)
        cell.view = view;
    return cells;
}

std::vector<Cell> childCells(const Art& clip)
{
    std::vector<Cell> cells;
    std::set<std::string> seen;
    // A name that is placed more than once is shown by its first placement, at the frame where
    // that starts.
    for (const Placement& child : timelineOf(clip).placements)
        if (!child.name.empty() && seen.insert(child.name).second)
            cells.push_back({child.name, Art{child.symbol}.still(child.startFrame)});
    return cells;
}

Art childAt(const Art& clip, std::string_view path)
{
    if (path.empty())
        return clip;
    const std::string_view name = path.substr(0, path.find('/'));
    const auto& children = timelineOf(clip).placements;
    const auto child = std::ranges::find(children, name, &Placement::name);
    if (child == children.end())
        throw ContentError{"there is no child or symbol \"{}\"", name};
    // "a/b" leaves "b", and "b" leaves an empty path, which ends the recursion. The min is needed
    // because substr throws for a start beyond the end.
    return childAt(Art{child->symbol}, path.substr(std::min(path.size(), name.size() + 1)));
}

} // namespace zunto::content
