#include "platform/graphics/cached/compositor.h"

#include "platform/graphics/row_kernels.h"

#include <bit>
#include <cstring>

namespace zunto {
namespace {

/// So many rows stay in the processor's cache while all the items are laid on them.
constexpr int bandHeight = Compositor::cellSide;
/// What the cells may keep: about half of a large screen.
constexpr std::size_t mostKeptCells = 1100;
/// A cell that has not been used for so many frames gives its pixels back.
constexpr int framesKept = 48;
/// A stack of fewer items is laid again as quickly as it is copied.
constexpr std::size_t leastWorthKeeping = 2;

bool hides(const DisplayItem& item, const PixelBox& area)
{
    return !item.isGroup() && item.finish.opacity == 255 && item.box.contains(area) && item.showing.sprite.hides(area);
}

std::uint64_t mixed(std::uint64_t seed, std::uint64_t value)
{
    return std::rotl(seed ^ (value + 0x9E3779B97F4A7C15 + (seed << 6) + (seed >> 2)), 23) * 0xBF58476D1CE4E5B9;
}

std::uint64_t mixed(std::uint64_t seed, double value)
{
    return mixed(seed, std::bit_cast<std::uint64_t>(value));
}

/// Tells apart two looks of one item. Rasters never change once made, so their addresses serve.
std::uint64_t signatureOf(const DisplayItem& item)
{
    std::uint64_t h = mixed(item.key, item.within);
    for (const int side : {item.box.left, item.box.top, item.box.right, item.box.bottom})
        h = mixed(h, std::uint64_t(std::uint32_t(side)));
    h = mixed(h,
              std::uint64_t(item.finish.opacity) << 40 | std::uint64_t(item.finish.strength) << 32 | item.finish.tint);
    h = mixed(h, reinterpret_cast<std::uintptr_t>(item.showing.sprite.raster.get()));
    const Matrix& m = item.showing.sprite.toScreen;
    for (const double part : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        h = mixed(h, part);
    return mixed(h, std::uint64_t(item.contents) << 32 | item.stencil);
}

/// The start of the next cell after the one that holds `at`.
int nextCell(int at, int origin)
{
    return origin + ((at - origin) / Compositor::cellSide + 1) * Compositor::cellSide;
}

} // namespace

void Compositor::beginFrame(std::span<const DisplayItem> frameItems, const PixelBox& frameScreen)
{
    ++frame;
    items = frameItems;
    if (frameScreen != screen) {
        screen = frameScreen;
        clear();
    }
    const int columns = (screen.width() + cellSide - 1) / cellSide;
    const int rows = (screen.height() + cellSide - 1) / cellSide;
    cells.resize(std::size_t(std::max(columns * rows, 0)));
    for (Cell& cell : cells) {
        if (!cell.pixels.empty() && frame - cell.lastUsed > framesKept) {
            cell = {};
            --keptCells;
        }
    }

    std::unordered_map<std::uint64_t, std::uint64_t> signatures;
    entries.clear();
    for (std::size_t i = 0; i < items.size(); i += items[i].length()) {
        std::uint64_t signature = 0;
        for (std::size_t k = i; k < i + items[i].length(); ++k)
            signature = mixed(signature, signatureOf(items[k]));
        const auto last = lastSignatures.find(items[i].key);
        entries.push_back({i, signature, last != lastSignatures.end() && last->second == signature});
        signatures.emplace(items[i].key, signature);
    }
    lastSignatures = std::move(signatures);
}

void Compositor::paint(const Surface& target, Pixel background)
{
    static_assert(bandHeight == cellSide);
    for (int top = target.box.top; top < target.box.bottom; top = nextCell(top, screen.top)) {
        const Surface band = target.within({target.box.left, top, target.box.right, nextCell(top, screen.top)});
        inBand.clear();
        for (const Entry& entry : entries)
            if (!(items[entry.at].box & band.box).empty())
                inBand.push_back(entry);
        // What lies under the topmost item that hides the band is not drawn, nor even made ready.
        std::size_t cover = inBand.size();
        while (cover > 0 && !hides(items[inBand[cover - 1].at], band.box))
            --cover;
        paintBand(band, cover == 0 ? std::nullopt : std::optional{cover - 1}, background);
    }
}

void Compositor::paintBand(const Surface& band, std::optional<std::size_t> cover, Pixel background)
{
    const std::size_t start = cover.value_or(0);
    const std::uint64_t base = cover ? inBand[*cover].signature : background;
    plans.clear();
    for (int left = band.box.left; left < band.box.right; left = nextCell(left, screen.left)) {
        const PixelBox box = band.box & PixelBox{left, band.box.top, nextCell(left, screen.left), band.box.bottom};
        plans.push_back(planCell(box, start, base));
    }
    // Neighbouring cells that take the same steps are painted together.
    for (std::size_t first = 0; first < plans.size();) {
        std::size_t end = first + 1;
        while (end < plans.size() && plans[end].from == plans[first].from && plans[end].keepAt == plans[first].keepAt)
            ++end;
        const CellPlan& plan = plans[first];
        const Surface run =
            band.within({plans[first].box.left, band.box.top, plans[end - 1].box.right, band.box.bottom});
        for (std::size_t k = first; k < end; ++k)
            if (plans[k].kept)
                restore(band.within(plans[k].box), *plans[k].kept);
        if (plan.from == start && !cover)
            run.fill(background);
        if (plan.keepAt) {
            drawEntries(run, plan.from, *plan.keepAt);
            for (std::size_t k = first; k < end; ++k)
                keep(band.within(plans[k].box), plans[k], base);
            drawEntries(run, *plan.keepAt, inBand.size());
        } else {
            drawEntries(run, plan.from, inBand.size());
        }
        first = end;
    }
}

Compositor::CellPlan Compositor::planCell(const PixelBox& box, std::size_t start, std::uint64_t base)
{
    CellPlan plan{.box = box, .from = start};
    // Only whole cells are kept, so that what they keep never depends on where an area was cut.
    Cell* cell = box == cellBox(box.left, box.top) ? cellAt(box.left, box.top) : nullptr;
    if (!cell)
        return plan;

    std::size_t kept = 0; ///< Of the items that touch the cell, so many lie in what it keeps.
    std::size_t seen = 0;
    std::uint64_t signature = 0;
    const bool usable = !cell->pixels.empty() && cell->base == base;
    for (std::size_t i = start; i < inBand.size(); ++i) {
        const Entry& entry = inBand[i];
        if ((items[entry.at].box & box).empty())
            continue;
        ++seen;
        if (usable && seen <= cell->count) {
            signature = mixed(signature, entry.signature);
            if (seen == cell->count && signature == cell->stack) {
                kept = seen;
                plan.from = i + 1;
                plan.kept = cell;
            }
        }
        // The items that looked the same in the last frame are likely to stay so.
        if (entry.unchanged && plan.steady + 1 == seen) {
            plan.steady = seen;
            plan.steadySignature = mixed(plan.steadySignature, entry.signature);
            plan.steadyEnd = i + 1;
        }
    }
    if (plan.steady >= leastWorthKeeping && plan.steady > kept)
        plan.keepAt = plan.steadyEnd;
    return plan;
}

void Compositor::restore(const Surface& target, const Cell& cell)
{
    const PixelBox& box = target.box;
    for (int y = box.top; y < box.bottom; ++y)
        std::memcpy(target.at(box.left, y), &cell.pixels[std::size_t((y - box.top) * box.width())],
                    std::size_t(box.width()) * sizeof(Pixel));
}

void Compositor::drawEntries(const Surface& target, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        drawItem(target, inBand[i].at);
}

PixelBox Compositor::cellBox(int x, int y) const
{
    const int left = nextCell(x, screen.left) - cellSide;
    const int top = nextCell(y, screen.top) - cellSide;
    return PixelBox{left, top, left + cellSide, top + cellSide} & screen;
}

Compositor::Cell* Compositor::cellAt(int x, int y)
{
    const int columns = (screen.width() + cellSide - 1) / cellSide;
    const int column = (x - screen.left) / cellSide;
    const int row = (y - screen.top) / cellSide;
    const std::size_t place = std::size_t(row * columns + column);
    return place < cells.size() ? &cells[place] : nullptr;
}

void Compositor::keep(const Surface& target, const CellPlan& plan, std::uint64_t base)
{
    if (!plan.keepAt || plan.box != target.box)
        return;
    Cell* cell = cellAt(plan.box.left, plan.box.top);
    if (!cell || plan.box != cellBox(plan.box.left, plan.box.top))
        return;
    if (cell->pixels.empty()) {
        if (keptCells == mostKeptCells)
            return;
        ++keptCells;
        cell->pixels.resize(plan.box.area());
    }
    cell->base = base;
    cell->stack = plan.steadySignature;
    cell->count = plan.steady;
    cell->lastUsed = frame;
    const PixelBox& box = target.box;
    for (int y = box.top; y < box.bottom; ++y)
        std::memcpy(&cell->pixels[std::size_t((y - box.top) * box.width())], target.at(box.left, y),
                    std::size_t(box.width()) * sizeof(Pixel));
}

void Compositor::drawItem(const Surface& target, std::size_t at)
{
    draw(target, items.subspan(at, items[at].length()), 0);
}

void Compositor::draw(const Surface& target, std::span<const DisplayItem> list, std::size_t depth)
{
    for (std::size_t i = 0; i < list.size(); i += list[i].length()) {
        const DisplayItem& item = list[i];
        if ((item.box & target.box).empty())
            continue;
        if (item.isGroup())
            drawGroup(target.within(item.box), list.subspan(i, item.length()), depth);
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
