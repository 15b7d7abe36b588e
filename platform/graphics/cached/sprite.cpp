/*
 * Draws rasters onto a surface, either by copying them at a whole-pixel shift or by resampling
 * them under any other map. Both paths first turn the target's area into raster coordinates and
 * prepare that area, then go from tile to tile, clipping each to its share of the raster. A finish
 * is applied on the way, tint before opacity, and a default finish opens shortcuts that write
 * opaque pixels without blending. Claiming and the test for hiding use the same conversions as
 * drawing, so that they ask about the same pixels.
 */
#include "platform/graphics/cached/sprite.h"

#include "platform/graphics/row_kernels.h"

#include <cmath>
#include <cstring>

namespace zunto {
namespace {

/// Rows are worked on in stretches of at most this many pixels.
constexpr int stretch = 512;
constexpr int rowsAhead = 6;

// One half becomes 128, and whatever exceeds 1 becomes 255. The comparison is also false for a
// NaN, which thus gives 0 and never reaches the cast.
int steps(double fraction)
{
    return fraction > 0 ? static_cast<int>(std::min(fraction, 1.0) * 255 + 0.5) : 0;
}

void layRow(const RowKernels& kernels, Pixel* to, const Pixel* from, int count, const Finish& finish)
{
    if (finish.strength == 0)
        return kernels.blend(to, from, count, finish.opacity);
    // The raster's pixels are shown again in later frames, so the tint goes into a buffer and not
    // into them. A row of 1300 takes three rounds, of 512, 512 and 276 pixels.
    Pixel mixed[stretch];
    for (int done = 0; done < count; done += stretch) {
        const int now = std::min(stretch, count - done);
        kernels.tint(mixed, from + done, now, finish.tint, finish.strength);
        kernels.blend(to + done, mixed, now, finish.opacity);
    }
}

void layRuns(const Surface& target, const PixelRuns& runs, const Finish& finish)
{
    const RowKernels& kernels = RowKernels::fastest();
    const bool plain = finish == Finish{};
    const auto& [left, top, right, bottom] = target.box;
    for (int y = top; y < bottom; ++y) {
        runs.forEachRun(y, left, right, [&](const PixelRuns::Run& run) {
            Pixel* to = target.at(run.left, y);
            if (run.even)
                kernels.flood(to, run.count, plain ? *run.pixels : finish.appliedTo(*run.pixels));
            else if (plain && run.opaque)
                std::memcpy(to, run.pixels, std::size_t(run.count) * sizeof(Pixel));
            else
                layRow(kernels, to, run.pixels, run.count, finish);
        });
    }
}

void drawShifted(const Surface& target, Raster& raster, int shiftX, int shiftY, const Finish& finish)
{
    const PixelBox area = target.box.moved(-shiftX, -shiftY) & raster.box();
    raster.prepare(area, Raster::Use::Copying);
    // The same memory under raster coordinates: with a shift of 30, the target's column 100 is the
    // raster's column 70. Tile shares can then be intersected with it directly. The loops below
    // leap from share to share, and rely on all tiles of a row ending at the same height.
    const Surface shifted{target.pixels, target.stride, target.box.moved(-shiftX, -shiftY)};
    for (int y = area.top; y < area.bottom; y = raster.shareAt(area.left, y).bottom) {
        for (int x = area.left; x < area.right; x = raster.shareAt(x, y).right) {
            const Tile& tile = raster.tileAt(x, y);
            const Surface part = shifted.within(raster.shareAt(x, y) & area);
            if (tile.runs.empty())
                layOver(part, tile.spread, finish);
            else
                layRuns(part, tile.runs, finish);
        }
    }
}

std::int64_t fixed(double pixels)
{
    return static_cast<std::int64_t>(pixels * (1 << Walk::fractionBits));
}

/// One coordinate in the raster, as a row of the screen is walked.
struct Track {
    // Both are in 65536ths of a pixel, and 64 bits wide because a row may start far outside the
    // raster. Only the distance from a tile's corner is narrowed to 32 bits.
    std::int64_t start;
    std::int64_t step;

    std::int64_t at(int index) const { return start + step * index; }
    int pixelAt(int index) const { return static_cast<int>(at(index) >> Walk::fractionBits); }
    std::int32_t from(int pixel, int index) const { return static_cast<std::int32_t>(at(index) - fixed(pixel)); }

    /// How many of the first `count` steps are taken before it has come among the pixels from `low` to below `high`,
    int stepsToEnter(int low, int high, int count) const { return stepsToCross(step < 0 ? high : low, count); }
    /// and how many before it has left them behind.
    int stepsToLeave(int low, int high, int count) const { return stepsToCross(step < 0 ? low : high, count); }

    // The fewest steps that reach the edge, at most `count`. From 0 at 0.75 pixels a step, edge 3
    // takes 4 steps: the samples at 0, 0.75, 1.5 and 2.25 lie before it. Walking backwards, the
    // edge itself still counts as inside, so one more unit is needed to be past it.
    int stepsToCross(int edge, int count) const
    {
        const std::int64_t distance = step < 0 ? start - fixed(edge) + 1 : fixed(edge) - start;
        const std::int64_t pace = std::abs(step);
        if (distance <= 0)
            return 0;
        // A track that stands still has a pace of 0 and returns here, so the division below never
        // has a zero divisor.
        if (distance > pace * count)
            return count;
        // A division of whole numbers this long is slow, and each row asks for four: the quotient in floating point
        // is within a step of the true one, and is then put right.
        auto steps = static_cast<std::int64_t>(static_cast<double>(distance) / static_cast<double>(pace));
        while (steps * pace < distance)
            ++steps;
        while (steps > 0 && (steps - 1) * pace >= distance)
            --steps;
        return static_cast<int>(steps);
    }
};

/// `ahead` leads to where the samples of a later row lie in the raster.
void resampleRow(Pixel* row, int width, const Raster& raster, Track x, Track y, Point ahead, const Finish& finish)
{
    const RowKernels& kernels = RowKernels::fastest();
    const auto stepsToLeave = [&](const PixelBox& box) {
        return std::min(x.stepsToLeave(box.left, box.right, width), y.stepsToLeave(box.top, box.bottom, width));
    };
    const PixelBox& box = raster.box();
    const int end = stepsToLeave(box);
    int at = std::max(x.stepsToEnter(box.left, box.right, width), y.stepsToEnter(box.top, box.bottom, width));
    while (at < end) {
        const Tile& tile = raster.tileAt(x.pixelAt(at), y.pixelAt(at));
        const PixelBox share = raster.shareAt(x.pixelAt(at), y.pixelAt(at));
        // The current sample lies inside its share, so at least one step is taken and the loop
        // moves on. The cap keeps the samples within their buffer.
        const int count = std::min((raster.large() ? stepsToLeave(share) : end) - at, stretch);
        if (tile.spread.pixels) {
            const Walk walk{x.from(share.left, at), y.from(share.top, at), std::int32_t(x.step), std::int32_t(y.step),
                            int(ahead.y) * tile.spread.stride + int(ahead.x)};
            // Only a tile that is opaque throughout, with nothing to be done to it, may overwrite
            // the row; anything else must be blended with what is there.
            const bool replaces = tile.opaque == tile.spread.box && finish == Finish{};
            Pixel samples[stretch];
            kernels.sample(replaces ? row + at : samples, count, tile.spread.pixels, int(tile.spread.stride), walk);
            if (!replaces)
                layRow(kernels, row + at, samples, count, finish);
        }
        at += count;
    }
}

/// The raster's pixels that the samples of an area of the screen fall among, with a margin for rounding.
PixelBox sampledBy(const PixelBox& area, const Matrix& toRaster)
{
    return PixelBox::around(toRaster.map(area.rect())).grown(2);
}

/// Nothing if the sprite is squeezed too thin to be seen.
std::optional<Matrix> backToRaster(const Matrix& toScreen)
{
    // In raster pixels for a step on the screen, summed over both directions. A sprite shrunk to a
    // 300th steps by 300 + 300 and is not drawn. The limit also keeps a step below 500 * 65536 =
    // 32,768,000, which fits the 32 bits of a walk.
    constexpr double longestStep = 500;
    const auto back = toScreen.inverse();
    const bool seen =
        back && std::abs(back->a) + std::abs(back->b) + std::abs(back->c) + std::abs(back->d) < longestStep;
    return seen ? back : std::nullopt;
}

void drawResampled(const Surface& target, Raster& raster, const Matrix& toRaster, const Finish& finish)
{
    const PixelBox& area = target.box;
    raster.prepare(sampledBy(area, toRaster), Raster::Use::Sampling);
    for (int y = area.top; y < area.bottom; ++y) {
        constexpr Point middle{0.5, 0.5};
        // Samples are taken at the middle of screen pixels, while a walk counts from the middle of
        // a raster pixel. Under the identity, column 10 maps to 10.5 and then to 10, so nothing is
        // blurred. Starting each row afresh keeps rounding from adding up down the area.
        const Point start = toRaster.map(Point{double(area.left), double(y)} + middle) - middle;
        resampleRow(target.at(area.left, y), area.width(), raster, {fixed(start.x), fixed(toRaster.a)},
                    {fixed(start.y), fixed(toRaster.b)}, Point{toRaster.c, toRaster.d} * rowsAhead, finish);
    }
}

} // namespace

Finish Finish::of(double alpha, Tint tint)
{
    const int strength = steps(tint.strength);
    // With no strength the colour is dropped, so that a full alpha gives a finish equal to
    // `Finish{}` whatever the tint, and the shortcuts apply. The alpha is filled in because
    // tinting keeps a pixel's alpha only if the colour is opaque.
    return {steps(alpha), strength > 0 ? 0xFF000000 | tint.colour.toRgb() : 0, strength};
}

Pixel Finish::appliedTo(Pixel pixel) const
{
    return scaled(strength > 0 ? tinted(pixel, tint, strength) : pixel, opacity);
}

void layOver(const Surface& target, const Surface& source, const Finish& finish)
{
    const RowKernels& kernels = RowKernels::fastest();
    const PixelBox box = target.box & source.box;
    for (int y = box.top; y < box.bottom; ++y)
        layRow(kernels, target.at(box.left, y), source.at(box.left, y), box.width(), finish);
}

bool Sprite::copies() const
{
    // Exact on purpose: a shift of 12.25 is resampled. Where this holds, casting the shift to int
    // loses nothing.
    return toScreen == Matrix::translation({std::rint(toScreen.tx), std::rint(toScreen.ty)});
}

PixelBox Sprite::box() const
{
    return PixelBox::around(toScreen.map(raster->box().rect()));
}

bool Sprite::claim(const PixelBox& area) const
{
    if (copies())
        return raster->claim(area.moved(-int(toScreen.tx), -int(toScreen.ty)));
    const auto toRaster = backToRaster(toScreen);
    return toRaster && raster->claim(sampledBy(area, *toRaster));
}

bool Sprite::hides(const PixelBox& area) const
{
    // False only means that what lies beneath must be drawn too, so a small raster is not
    // examined, even if it is opaque.
    if (!raster->large())
        return false;
    if (copies())
        return raster->prepare(area.moved(-int(toScreen.tx), -int(toScreen.ty)), Raster::Use::Copying);
    const auto toRaster = backToRaster(toScreen);
    return toRaster && raster->prepare(sampledBy(area, *toRaster), Raster::Use::Sampling);
}

void Sprite::draw(const Surface& target, const Finish& finish) const
{
    if (copies())
        drawShifted(target, *raster, int(toScreen.tx), int(toScreen.ty), finish);
    else if (const auto toRaster = backToRaster(toScreen))
        drawResampled(target, *raster, *toRaster, finish);
}

} // namespace zunto
