#include "platform/graphics/cached/raster_cache.h"

#include <cmath>
#include <utility>

namespace zunto {
namespace {

constexpr int framesUntilAtRest = 8;
/// While much of the screen moves, the exact raster of a large object that has come to rest is painted a row of tiles
/// in each frame, so that a frame that is busy already is not made much longer. After so many more frames it is
/// painted whole: two seconds of a celebration, at the movies' rate.
constexpr int patience = 48;
constexpr std::size_t busyPixels = 400'000;
constexpr double effortPerFrame = 2500;
constexpr double unnoticeable = 0.07; ///< In pixels.
constexpr std::size_t rastersPerArtwork = 24; ///< Besides those on the screen.

/// The least and the most that a map stretches any direction by.
struct Stretch {
    double least;
    double most;

    static Stretch of(const Matrix& m)
    {
        const double turning = distance({m.a + m.d, m.b - m.c}, {}) / 2;
        const double mirroring = distance({m.a - m.d, m.b + m.c}, {}) / 2;
        return {std::abs(turning - mirroring), turning + mirroring};
    }
    bool within(Stretch limits) const { return least >= limits.least && most <= limits.most; }
};

/// Beyond the first, a resampled raster grows grainy or soft. The second will do for a frame or two.
constexpr Stretch looksGood{0.5, 1.12};
constexpr Stretch willDo{0.1, 2.5};

Sprite resampled(const std::shared_ptr<Raster>& raster, const Matrix& wanted)
{
    return {raster, wanted * raster->matrix().inverse().value_or(Matrix::scaling(0, 0))};
}

/// How far any point of the box lies under one map from where it lies under the other.
double mismatch(const Matrix& a, const Matrix& b, const Rect& box)
{
    const Rect gap = Matrix{a.a - b.a, a.b - b.b, a.c - b.c, a.d - b.d, a.tx - b.tx, a.ty - b.ty}.map(box);
    return std::max({-gap.x, -gap.y, gap.right(), gap.bottom()});
}

/// The raster moved by whole pixels, if that brings it within `tolerance` of where it is wanted.
std::optional<Sprite> copied(const std::shared_ptr<Raster>& raster, const Matrix& wanted, const Rect& bounds,
                             double tolerance)
{
    const Point shift = wanted.map(bounds.centre()) - raster->matrix().map(bounds.centre());
    const Matrix whole = Matrix::translation({std::rint(shift.x), std::rint(shift.y)});
    if (mismatch(whole * raster->matrix(), wanted, bounds) > tolerance)
        return std::nullopt;
    return Sprite{raster, whole};
}

std::optional<Sprite> anyCopied(const Portfolio& portfolio, const Matrix& wanted, double tolerance)
{
    for (const auto& raster : portfolio.rasters)
        if (auto sprite = copied(raster, wanted, portfolio.artwork.bounds(), tolerance))
            return sprite;
    return std::nullopt;
}

std::optional<Sprite> anyResampled(const Portfolio& portfolio, const Matrix& wanted, Stretch limits)
{
    std::optional<Sprite> best;
    double bestFault = 0;
    for (const auto& raster : portfolio.rasters) {
        Sprite sprite = resampled(raster, wanted);
        const Stretch stretch = Stretch::of(sprite.toScreen);
        const double fault = std::max(stretch.most / looksGood.most, looksGood.least / stretch.least);
        if (stretch.within(limits) && (!best || fault < bestFault)) {
            best = std::move(sprite);
            bestFault = fault;
        }
    }
    return best;
}

bool onlyMoved(const Matrix& from, const Matrix& to)
{
    return from.a == to.a && from.b == to.b && from.c == to.c && from.d == to.d;
}

double longestSide(const Rect& box)
{
    return std::max(box.width, box.height);
}

/// For an object whose size is changing: upright, and with room to grow, the more so while that is cheap.
Matrix withRoomToGrow(const Matrix& wanted, const Rect& bounds)
{
    const double room = longestSide(wanted.map(bounds)) < 150 ? 1.7 : 1.2;
    return Matrix::scaling(room * std::hypot(wanted.a, wanted.b), room * std::hypot(wanted.c, wanted.d));
}

} // namespace

void RasterCache::beginFrame()
{
    store.beginFrame();
    effort = 0;
    movedPixels = std::exchange(movingPixels, 0);
    waiting = false;
    ++frame;
    std::erase_if(watches, [&](const auto& entry) { return entry.second.frame + 1 < frame; });
    std::erase_if(portfolios, [](const auto& entry) { return entry.second.artwork.gone(); });
    for (auto& [key, portfolio] : portfolios) {
        std::size_t spare = std::ranges::count(portfolio.rasters, 1, &std::shared_ptr<Raster>::use_count);
        std::erase_if(portfolio.rasters, [&](const auto& raster) {
            return raster.use_count() == 1 && (spare-- > rastersPerArtwork || !raster->holdsPixels());
        });
    }
}

Showing RasterCache::show(Portfolio& portfolio, const Matrix& wanted, const PixelBox& seen, const Showing* before)
{
    const std::size_t pixels = seen.area();
    if (before && std::ranges::find(portfolio.rasters, before->sprite.raster) == portfolio.rasters.end())
        before = nullptr;
    Showing showing =
        before && before->wanted == wanted
            ? Showing{before->sprite, wanted, std::min(before->framesAtRest + 1, framesUntilAtRest + patience)}
            : Showing{moving(portfolio, wanted, pixels, before), wanted};
    if (showing.framesAtRest == 0)
        movingPixels += pixels;
    showing.sprite = settled(portfolio, showing, seen);
    return showing;
}

Showing RasterCache::showCoarsely(Portfolio& portfolio, const Matrix& wanted, const PixelBox& window,
                                  const Showing* before)
{
    constexpr int atRest = framesUntilAtRest + patience;
    if (before && before->wanted == wanted &&
        std::ranges::find(portfolio.rasters, before->sprite.raster) != portfolio.rasters.end())
        return {before->sprite, wanted, atRest};
    return {coarse(portfolio, wanted, window), wanted, atRest};
}

void RasterCache::warmCoarsely(Portfolio& portfolio, const Matrix& wanted, const PixelBox& window)
{
    const Sprite sprite = coarse(portfolio, wanted, window);
    if (const auto toRaster = sprite.toScreen.inverse())
        sprite.raster->prepare(PixelBox::around(toRaster->map(window.rect())).grown(2) & sprite.raster->box(),
                               Raster::Use::Sampling);
}

Sprite RasterCache::coarse(Portfolio& portfolio, const Matrix& wanted, const PixelBox& window)
{
    // A gradient is stretched from a raster of a sixteenth of its pixels without any loss that shows.
    constexpr double coarseness = 4;
    constexpr Stretch near{coarseness * 0.7, coarseness * 1.4};
    for (const auto& raster : portfolio.rasters)
        if (Sprite sprite = resampled(raster, wanted); Stretch::of(sprite.toScreen).within(near))
            return sprite;
    // Its edges, which the stretching blurs, are kept beyond the window.
    if (!portfolio.widened)
        portfolio.widened = portfolio.artwork.widened();
    const Artwork widened = portfolio.widened ? Artwork{Artwork::Kind::Shape, portfolio.widened} : portfolio.artwork;
    const Matrix used = Matrix::scaling(1 / coarseness, 1 / coarseness) * wanted;
    effort += widened.effort(std::size_t(double(window.area()) / (coarseness * coarseness)));
    const auto& raster = portfolio.rasters.emplace_back(std::make_shared<Raster>(store, widened, used));
    return resampled(raster, wanted);
}

void RasterCache::warm(Portfolio& portfolio, const Matrix& wanted, const PixelBox& seen)
{
    const std::size_t pixels = seen.area();
    // Only what would cost a frame of its own to paint is worth the memory before it is needed.
    if (pixels <= busyPixels || portfolio.artwork.effort(pixels) <= effortPerFrame)
        return;
    if (!anyCopied(portfolio, wanted, unnoticeable))
        paintAhead(portfolio, wanted, seen);
}

bool RasterCache::paintAhead(Portfolio& portfolio, const Matrix& wanted, const PixelBox& seen)
{
    std::shared_ptr<Raster>& ahead = portfolio.ahead;
    if (!ahead || ahead->matrix() != wanted) {
        ahead = std::make_shared<Raster>(store, portfolio.artwork, wanted);
        return false;
    }
    ahead->claim(seen);
    const double rowEffort =
        portfolio.artwork.effort(seen.area()) / std::ceil(seen.height() / double{Raster::tileSide});
    while (effort < effortPerFrame) {
        effort += rowEffort;
        if (ahead->paintNextRow(seen)) {
            portfolio.rasters.push_back(std::exchange(ahead, nullptr));
            return true;
        }
    }
    return false;
}

RasterCache::Watch& RasterCache::watch(std::uint64_t node)
{
    Watch& found = watches[node];
    found.frame = frame;
    return found;
}

std::optional<Showing> RasterCache::showWhole(Portfolio& portfolio, const Matrix& wanted, std::size_t pixels,
                                              const Showing* before)
{
    if (before && std::ranges::find(portfolio.rasters, before->sprite.raster) == portfolio.rasters.end())
        before = nullptr;
    const int framesAtRest = before && before->wanted == wanted ? before->framesAtRest + 1 : 0;
    // What has come to rest is shown in its parts again, each of which is then made exact in its turn.
    if (framesAtRest >= framesUntilAtRest)
        return std::nullopt;
    // As for a single object, what turns or grows is never snapped.
    const bool rigid = !before || onlyMoved(before->wanted, wanted);
    const Rect& bounds = portfolio.artwork.bounds();
    constexpr double nearestPixel = 0.5 + unnoticeable;
    std::optional<Sprite> sprite;
    if (rigid && before)
        sprite = copied(before->sprite.raster, wanted, bounds, nearestPixel);
    if (!sprite && rigid)
        sprite = anyCopied(portfolio, wanted, nearestPixel);
    if (!sprite && before)
        if (Sprite same = resampled(before->sprite.raster, wanted); Stretch::of(same.toScreen).within(looksGood))
            sprite = same;
    if (!sprite)
        sprite = anyResampled(portfolio, wanted, looksGood);
    // Painting it costs about what drawing its parts one by one would have in this frame.
    if (!sprite)
        sprite = make(portfolio, rigid ? wanted : withRoomToGrow(wanted, bounds), wanted, pixels);
    waiting = true;
    if (framesAtRest == 0)
        movingPixels += pixels;
    return Showing{*sprite, wanted, framesAtRest};
}

Sprite RasterCache::moving(Portfolio& portfolio, const Matrix& wanted, std::size_t pixels, const Showing* before)
{
    const Rect& bounds = portfolio.artwork.bounds();
    if (portfolio.ahead && portfolio.ahead->matrix() == wanted) {
        portfolio.rasters.push_back(std::exchange(portfolio.ahead, nullptr));
        return {portfolio.rasters.back(), {}};
    }
    constexpr double nearestPixel = 0.5 + unnoticeable;
    // An object that is turning or growing is never snapped, as it would jerk when it passed a raster's own pose.
    const bool rigid = !before || onlyMoved(before->wanted, wanted);
    if (rigid) {
        if (auto same = before ? copied(before->sprite.raster, wanted, bounds, nearestPixel) : std::nullopt)
            return *same;
        if (auto other = anyCopied(portfolio, wanted, nearestPixel))
            return *other;
    }
    // Once it has only moved for a frame, it is likely to go on so, and copying is several times faster.
    const bool worthItsOwn = before && rigid && affords(portfolio, pixels);
    if (!worthItsOwn) {
        if (before)
            if (Sprite same = resampled(before->sprite.raster, wanted); Stretch::of(same.toScreen).within(looksGood))
                return same;
        if (auto other = anyResampled(portfolio, wanted, before && !affords(portfolio, pixels) ? willDo : looksGood))
            return *other;
    }
    return make(portfolio, rigid ? wanted : withRoomToGrow(wanted, bounds), wanted, pixels);
}

Sprite RasterCache::settled(Portfolio& portfolio, const Showing& showing, const PixelBox& seen)
{
    const auto& [sprite, wanted, framesAtRest] = showing;
    const std::size_t pixels = seen.area();
    const Rect& bounds = portfolio.artwork.bounds();
    // Half a pixel is not worth painting a whole scenery again.
    const bool good =
        sprite.copies() && (sprite.raster->large() || copied(sprite.raster, wanted, bounds, unnoticeable));
    if (good || longestSide(wanted.map(bounds)) > Raster::maxSide)
        return sprite;
    const bool busy = movedPixels > busyPixels && portfolio.artwork.effort(pixels) > effortPerFrame / 4;
    if (framesAtRest >= framesUntilAtRest) {
        if (auto exact = anyCopied(portfolio, wanted, unnoticeable))
            return *exact;
        if ((!busy || framesAtRest == framesUntilAtRest + patience) && affords(portfolio, pixels))
            return make(portfolio, wanted, wanted, pixels);
        if (busy && paintAhead(portfolio, wanted, seen))
            return {portfolio.rasters.back(), {}};
    }
    waiting = true;
    return sprite;
}

Sprite RasterCache::make(Portfolio& portfolio, const Matrix& matrix, const Matrix& wanted, std::size_t pixels)
{
    effort += portfolio.artwork.effort(pixels);
    const double shrink = std::min(1.0, Raster::maxSide / longestSide(matrix.map(portfolio.artwork.bounds())));
    const Matrix used = Matrix::scaling(shrink, shrink) * matrix;
    const auto& raster = portfolio.rasters.emplace_back(std::make_shared<Raster>(store, portfolio.artwork, used));
    return used == wanted ? Sprite{raster, {}} : resampled(raster, wanted);
}

bool RasterCache::affords(const Portfolio& portfolio, std::size_t pixels) const
{
    return effort == 0 || effort + portfolio.artwork.effort(pixels) <= effortPerFrame;
}

} // namespace zunto
