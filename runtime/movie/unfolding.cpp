#include "runtime/movie/unfolding.h"

#include "runtime/movie/packed_points.h"

#include <algorithm>

namespace zunto::reading {

Path Unfolding::path(const format::Path& stored)
{
    Path made{.evenOdd = stored.even_odd()};
    std::size_t needed = 0;
    made.verbs = list(stored.verbs(), [&](std::uint8_t value) {
        const Path::Verb verb = enumerator(value, Path::Verb::Close);
        needed += verb == Path::Verb::Cubic ? 3 : verb == Path::Verb::Close ? 0 : 1;
        return verb;
    });
    spend(needed * sizeof(Path::Vertex));
    auto points = unpackPoints({stored.points()->data(), stored.points()->size()}, needed, stored.precision());
    require(points && (made.empty() || made.verbs.front() == Path::Verb::Move), "a path is malformed");
    made.points = std::move(*points);
    for (const Path::Vertex point : made.points)
        sane(std::max(std::abs(point.x), std::abs(point.y)));
    elements += std::ssize(made.verbs) + std::ssize(made.points) + 1;
    return made;
}

Paint Unfolding::paint(const format::Paint* stored)
{
    if (!stored)
        return {};
    Paint made{.kind = enumerator(stored->kind(), Paint::Kind::Radial), .colour = colour(stored->colour())};
    if (made.kind != Paint::Kind::Linear && made.kind != Paint::Kind::Radial)
        return made;
    made.colour = {};
    made.stops = list(stored->stops(), [](const format::Stop* stop) {
        return Paint::Stop{between(stop->offset(), 0, 1), colour(stop->colour())};
    });
    const format::Matrix* m = stored->matrix();
    require(m && stored->focus() && !made.stops.empty() && made.stops.size() <= 256 &&
                std::ranges::is_sorted(made.stops, {}, &Paint::Stop::offset),
            "a gradient is malformed");
    made.matrix = {sane(m->a()), sane(m->b()), sane(m->c()), sane(m->d()), sane(m->tx()), sane(m->ty())};
    made.focus = {sane(stored->focus()->x()), sane(stored->focus()->y())};
    return made;
}

Figure Unfolding::figure(const format::Figure& stored)
{
    return {path(*stored.path()),
            paint(stored.fill()),
            {paint(stored.stroke()), between(stored.stroke_width(), 0, 10'000),
             enumerator(stored.cap(), Stroke::Cap::Square), enumerator(stored.join(), Stroke::Join::Bevel),
             between(stored.mitre_limit(), 0, 1000)},
            list(stored.clips(), [&](const format::Path* clip) { return path(*clip); })};
}

Figures Unfolding::figures(const format::Shape& stored)
{
    return Figures{list(stored.figures(), [&](const format::Figure* one) { return figure(*one); })};
}

} // namespace zunto::reading
