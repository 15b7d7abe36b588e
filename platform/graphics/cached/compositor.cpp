/*
 * Lays a list of display items on a surface, band by band, starting from the topmost item that
 * hides the whole band. The lowest items can come from a backdrop, a kept picture of them whose
 * square cells are painted when first needed and then copied. Groups are drawn into layers of
 * their own, one or more per depth of nesting, and laid over the target as a whole.
 */
#include "platform/graphics/cached/compositor.h"

#include "platform/graphics/row_kernels.h"

namespace zunto {
namespace {

/// So many rows stay in the processor's cache while all the items are laid on them.
constexpr int bandHeight = 32;

// Groups never count as hiding, nor does an item with any transparency of its own; the sprite has
// the last word on its pixels.
bool hides(const DisplayItem& item, const PixelBox& area)
{
    return !item.isGroup() && item.finish.opacity == 255 && item.box.contains(area) && item.showing.sprite.hides(area);
}

} // namespace

void Backdrop::reset(std::size_t items, const PixelBox& area)
{
    holds = items;
    if (items == 0) {
        pixels.reset();
        painted = {};
        return;
    }
    // The new pixels are left uninitialised. That works because all cells are marked unpainted
    // below, and layDown paints a cell before it copies from it.
    if (!pixels || screen != area)
        pixels = std::make_unique_for_overwrite<Pixel[]>(area.area());
    screen = area;
    columns = (area.width() + side - 1) / side;
    painted.assign(std::size_t(columns) * std::size_t((area.height() + side - 1) / side), 0);
}

// Only unmarks the cells that the areas touch, to be painted again when needed. It allocates
// nothing, so a reset with items must have come first. If `side` were 64, an area from 60 to 130
// across would unmark columns 0, 1 and 2.
void Backdrop::change(std::size_t items, std::span<const PixelBox> areas)
{
    holds = items;
    for (const PixelBox& area : areas) {
        const PixelBox box = (area & screen).moved(-screen.left, -screen.top);
        for (int row = box.top / side; row * side < box.bottom; ++row)
            std::fill_n(painted.begin() + std::ptrdiff_t{row} * columns + box.left / side,
                        (box.right + side - 1) / side - box.left / side, 0);
    }
}

void Compositor::paint(const Surface& target, std::span<const DisplayItem> items, Pixel background, Backdrop* backdrop)
{
    // A backdrop that holds more items than there are now is not used at all.
    const std::size_t held = backdrop && backdrop->items() <= items.size() ? backdrop->items() : 0;
    for (int top = target.box.top; top < target.box.bottom; top += bandHeight) {
        const Surface band = target.within({target.box.left, top, target.box.right, top + bandHeight});
        // Searched from the top down. Items with `within` set are passed over, because drawing
        // must not start in the middle of a group, without its head.
        const auto cover = std::find_if(items.rbegin(), items.rend(),
                                        [&](const DisplayItem& item) { return !item.within && hides(item, band.box); });
        // With ten items and a cover two places from the top, drawing starts at index 10 - 2 - 1 =
        // 7.
        const std::size_t from = cover == items.rend() ? 0 : items.size() - std::size_t(cover - items.rbegin()) - 1;
        // If the cover lies above the backdrop's items, nothing of the backdrop would show, so
        // copying it would be wasted.
        if (from < held && backdrop->screen.contains(band.box)) {
            layDown(band, *backdrop, items.first(held), background);
            draw(band, items.subspan(held), 0);
            continue;
        }
        if (cover == items.rend())
            band.fill(background);
        draw(band, items.subspan(from), 0);
    }
}

// The backdrop's screen must contain the target, as paint() has checked, or the cells would be
// indexed out of range.
void Compositor::layDown(const Surface& target, Backdrop& backdrop, std::span<const DisplayItem> bottom,
                         Pixel background)
{
    const int side = Backdrop::side;
    const PixelBox& screen = backdrop.screen;
    const Surface whole{backdrop.pixels.get(), screen.width(), screen};
    const PixelBox box = target.box.moved(-screen.left, -screen.top);
    for (int row = box.top / side; row * side < box.bottom; ++row) {
        char* const cells = backdrop.painted.data() + std::ptrdiff_t{row} * backdrop.columns;
        for (int column = box.left / side; column * side < box.right;) {
            if (cells[column]) {
                ++column;
                continue;
            }
            const int first = column;
            // Neighbouring unpainted cells are marked and joined into one run, so that the items
            // are gone through once for the run and not once for each cell.
            while (column * side < box.right && !cells[column])
                cells[column++] = 1;
            const PixelBox run =
                PixelBox{first * side, row * side, column * side, (row + 1) * side}.moved(screen.left, screen.top);
            paint(whole.within(run), bottom, background);
        }
    }
    for (int y = target.box.top; y < target.box.bottom; ++y)
        std::copy_n(whole.at(target.box.left, y), target.box.width(), target.at(target.box.left, y));
}

void Compositor::draw(const Surface& target, std::span<const DisplayItem> items, std::size_t depth)
{
    // A group's length takes in its members, so they are skipped here and left to drawGroup.
    for (std::size_t i = 0; i < items.size(); i += items[i].length()) {
        const DisplayItem& item = items[i];
        if ((item.box & target.box).empty())
            continue;
        if (item.isGroup())
            drawGroup(target.within(item.box), items.subspan(i, item.length()), depth);
        else
            item.showing.sprite.draw(target.within(item.box), item.finish);
    }
}

void Compositor::drawGroup(const Surface& target, std::span<const DisplayItem> group, std::size_t depth)
{
    const DisplayItem& head = group.front();
    const PixelBox& box = target.box;
    const Surface picture = blankLayer(box, depth);
    // The head comes first, then its contents, then its stencil: in a group of six with three
    // contents and two stencil items, these are 1 to 3 and 4 to 5.
    draw(picture, group.subspan(1, head.contents), depth + 1);
    if (head.stencil > 0) {
        // The contents may have used this layer for groups of their own, but they are finished by
        // now. `picture` still points into the layer below, so growing `layers` must not move that
        // layer's pixels.
        const Surface stencil = blankLayer(box, depth + 1);
        draw(stencil, group.last(head.stencil), depth + 2);
        RowKernels::fastest().cut(picture.pixels, stencil.pixels, static_cast<int>(box.area()));
    }
    // The head's finish is applied once to the finished picture, not to each member.
    layOver(target, picture, head.finish);
}

Surface Compositor::blankLayer(const PixelBox& box, std::size_t depth)
{
    layers.resize(std::max(layers.size(), depth + 1));
    // Clearing first makes the resize set every pixel anew; a resize alone would keep what was
    // drawn here before.
    layers[depth].clear();
    layers[depth].resize(box.area());
    return {layers[depth].data(), box.width(), box};
}

} // namespace zunto
