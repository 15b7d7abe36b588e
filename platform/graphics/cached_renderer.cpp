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

} // namespace

struct CachedRenderer::State {
    std::optional<std::size_t> budget;
    RasterCache cache; ///< Before the lists, whose rasters give their tiles back to it.
    DisplayList shown;
    DisplayList previous;
    PixelBox screen;
    Compositor compositor;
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
    if (screen == state->screen)
        return damageBetween(state->previous, state->shown, screen);
    state->screen = screen;
    return {screen};
}

void CachedRenderer::paint(const Surface& target, std::span<const PixelBox> areas)
{
    for (const PixelBox& area : areas)
        state->compositor.paint(target.within(area & state->screen), state->shown.items(),
                                0xFF000000 | stageColour.toRgb());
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
