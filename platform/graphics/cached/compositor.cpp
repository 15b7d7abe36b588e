#include "platform/graphics/cached/compositor.h"

#include "platform/graphics/row_kernels.h"

namespace zunto {
namespace {

/// So many rows stay in the processor's cache while all the items are laid on them.
constexpr int bandHeight = 32;

bool hides(const DisplayItem& item, const PixelBox& area)
{
    return !item.isGroup() && item.finish.opacity == 255 && item.box.contains(area) && item.showing.sprite.hides(area);
}

} // namespace

void Compositor::paint(const Surface& target, std::span<const DisplayItem> items, Pixel background)
{
    for (int top = target.box.top; top < target.box.bottom; top += bandHeight) {
        const Surface band = target.within({target.box.left, top, target.box.right, top + bandHeight});
        const auto cover = std::find_if(items.rbegin(), items.rend(),
                                        [&](const DisplayItem& item) { return !item.within && hides(item, band.box); });
        if (cover == items.rend())
            band.fill(background);
        draw(band, cover == items.rend() ? items : items.last(std::size_t(cover - items.rbegin()) + 1), 0);
    }
}

void Compositor::draw(const Surface& target, std::span<const DisplayItem> items, std::size_t depth)
{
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
    draw(picture, group.subspan(1, head.contents), depth + 1);
    if (head.stencil > 0) {
        const Surface stencil = blankLayer(box, depth + 1);
        draw(stencil, group.last(head.stencil), depth + 2);
        RowKernels::fastest().cut(picture.pixels, stencil.pixels, static_cast<int>(box.area()));
    }
    layOver(target, picture, head.finish);
}

Surface Compositor::blankLayer(const PixelBox& box, std::size_t depth)
{
    layers.resize(std::max(layers.size(), depth + 1));
    layers[depth].clear();
    layers[depth].resize(box.area());
    return {layers[depth].data(), box.width(), box};
}

} // namespace zunto
