#include "platform/graphics/cached_renderer.h"

#include "platform/graphics/cached/compositor.h"
#include "platform/graphics/cached/damage.h"
#include "platform/graphics/plain_renderer.h"

namespace zunto {
namespace {

std::size_t usualBudget(const PixelBox& screen)
{
    constexpr std::size_t least = 16 << 20;
    return std::max(least, screen.area() * sizeof(Pixel) * 3);
}

bool stayed(const DisplayList& before, const DisplayItem& item)
{
    const DisplayItem* was = before.find(item.key);
    return was && was->box == item.box && was->finish == item.finish && was->showing.sprite == item.showing.sprite;
}

/// How many items from the bottom a backdrop is to hold: those up to a veil over the whole screen through which the
/// scene shows, such as a dimmer, when it stays as it was, and those above it that stay as they were. Then what
/// changes above them is laid on a copy of all that lies beneath. None otherwise.
std::size_t beneathAVeil(const DisplayList& before, const DisplayList& after, const PixelBox& screen)
{
    const auto items = after.items();
    std::size_t veil = 0;
    for (std::size_t i = 0; i < items.size(); i += items[i].length())
        if (!items[i].isGroup() && items[i].box.contains(screen))
            veil = i;
    if (veil == 0 || items[veil].showing.sprite.hides(screen) || !stayed(before, items[veil]))
        return 0;
    std::size_t end = veil + 1;
    while (end < items.size() && !items[end].isGroup() && stayed(before, items[end]))
        ++end;
    return end;
}

} // namespace

struct CachedRenderer::State {
    std::optional<std::size_t> budget;
    RasterCache cache; ///< Before the lists, whose rasters give their tiles back to it.
    DisplayList shown;
    DisplayList previous;
    PixelBox screen;
    Compositor compositor;
    Backdrop backdrop;
};

CachedRenderer::CachedRenderer(std::optional<std::size_t> budget) : state(std::make_unique<State>())
{
    state->budget = budget;
}

CachedRenderer::~CachedRenderer() = default;

std::vector<PixelBox> CachedRenderer::update(const Node& root, const Matrix& view, const PixelBox& screen)
{
    state->cache.tiles().setBudget(state->budget.value_or(usualBudget(screen)));
    std::swap(state->shown, state->previous);
    state->shown.build(root, view, screen, state->cache, state->previous);
    if (screen != state->screen) {
        state->screen = screen;
        state->backdrop.reset(0, screen);
        return {screen};
    }
    keepBackdrop();
    return damageBetween(state->previous, state->shown, screen);
}

void CachedRenderer::keepBackdrop()
{
    Backdrop& backdrop = state->backdrop;
    const std::size_t beneath =
        state->shown.items().empty() ? 0 : beneathAVeil(state->previous, state->shown, state->screen);
    if (beneath == 0)
        backdrop.reset(0, state->screen);
    else if (backdrop.items() == 0)
        backdrop.reset(beneath, state->screen);
    else
        backdrop.change(beneath,
                        damageBetween(state->previous, backdrop.items(), state->shown, beneath, state->screen));
}

void CachedRenderer::paint(const Surface& target, std::span<const PixelBox> areas)
{
    for (const PixelBox& area : areas)
        state->compositor.paint(target.within(area & state->screen), state->shown.items(),
                                0xFF000000 | stageColour.toRgb(), &state->backdrop);
    state->cache.tiles().makeRoom();
}

std::size_t CachedRenderer::render(Image& target, const Node& root, const Matrix& view)
{
    const Surface surface = Surface::of(target);
    const auto damage = update(root, view, surface.box);
    paint(surface, damage);
    std::size_t pixels = 0;
    for (const PixelBox& area : damage)
        pixels += area.area();
    return pixels;
}

bool CachedRenderer::unsettled() const
{
    return state->cache.unsettled();
}

std::size_t CachedRenderer::cachedBytes() const
{
    return state->cache.tiles().bytes();
}

} // namespace zunto
