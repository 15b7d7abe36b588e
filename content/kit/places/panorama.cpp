/*
 * Builds one picture by laying pieces over each other, repeated every `wideScene` units and cut to
 * the box. `row` and `scatter` work out places and hand them to `put`, which makes the repeats;
 * `put` and `ridge` pass their pieces to `add` for cutting. The random numbers start from a fixed
 * seed, so an added `scatter` also shifts the ones after it.
 */
#include "content/kit/places/panorama.h"

#include "content/movie/clip_builder.h"

#include <cmath>

namespace zunto::content::kit {

void Panorama::add(const Drawing& piece)
{
    for (Figure figure : piece.figures()) {
        const Rect reach = figure.bounds();
        if (!reach.touches(box))
            continue;
        // Only figures that cross an edge get a clip; those wholly inside need none.
        if (!box.contains(reach.origin()) || !box.contains({reach.right(), reach.bottom()}))
            figure.clips.push_back(rectangle(box));
        picture.add(std::move(figure));
    }
}

void Panorama::band(double top, double bottom, const Fill& fill)
{
    picture.fill(rectangle({box.x, top, box.width, bottom - top}), fill);
}

void Panorama::ridge(const std::vector<double>& heights, Colour crest, Colour foot, double depth)
{
    const int count = int(heights.size());
    const double step = wideScene / count;
    const int reach = int(box.right() / step) + 2;
    std::vector<Point> skyline;
    // The double remainder keeps the index positive: of six heights, i = -1 takes the last. The
    // skyline so joins up with itself.
    for (int i = -reach; i <= reach; ++i)
        skyline.push_back({i * step, heights[std::size_t((i % count + count) % count)]});

    Path land = curve(skyline);
    land.lineTo({reach * step, box.bottom()}).lineTo({-reach * step, box.bottom()}).close();
    // The gradient counts in fractions of the land's height, so a depth of 120 in land 300 high
    // ends at 0.4.
    add(Drawing{}.fill(land, linear(crest, foot, {0.5, 0}, {0.5, depth / land.bounds().height})));
}

void Panorama::put(const Drawing& piece, double x, double y, double size)
{
    // Only the width takes the sign, so a negative size mirrors a piece without turning it over.
    const Drawing sized = piece.scaled(size, std::abs(size));
    const int laps = int(box.width / wideScene) + 1;
    for (int lap = -laps; lap <= laps; ++lap)
        if (const double at = x + lap * wideScene; std::abs(at) < box.right() + wideScene / 2)
            add(sized.moved(at, y));
}

void Panorama::row(const Drawing& piece, int count, double y, double size)
{
    for (int i = 0; i < count; ++i)
        put(piece, wideScene * ((i + 0.5) / count - 0.5), y, size);
}

void Panorama::scatter(const std::vector<Drawing>& pieces, int count, double top, double bottom, double size)
{
    // Steps of the golden ratio keep neighbours at different heights.
    double down = random.uniform();
    for (int i = 0; i < count; ++i) {
        down = std::fmod(down + 0.618 + random.between(-0.12, 0.12), 1);
        // Each piece stays within its own slot, so they spread evenly without standing in line.
        const double x = wideScene * ((i + random.between(0.1, 0.9)) / count - 0.5);
        put(pieces[std::size_t(i) % pieces.size()], x, mix(top, bottom, down), size * mix(0.7, 1.1, down));
    }
}

void Panorama::enliven(const Art& art, double x, double y)
{
    if (std::abs(x) < box.right() - 60)
        life.emplace_back(art, Point{x, y});
}

Art Panorama::lively() const
{
    ClipBuilder clip;
    clip.place(picture);
    // The starts are 29 frames apart, on 1, 30, 59 and so on, so that the creatures do not move in
    // step.
    for (int beat = 0; const auto& [art, at] : life)
        clip.place(art).at(at).startFrame(1 + 29 * beat++).passThrough();
    return clip;
}

} // namespace zunto::content::kit
