/*
 * Turns the stored tables of a shape into figures, or merely checks them. Both ways share the
 * rules for paths, paints and strokes, add to the same running totals, and throw a Refusal at the
 * first bad value. Checking skips the unpacking of points, which is where it saves its time.
 */
#include "runtime/movie/unfolding.h"

#include <algorithm>

namespace zunto::reading {

// The verbs decide how many points there must be, and the packed bytes are then tested against
// that number. Move, Line, Cubic, Close needs 1 + 1 + 3 + 0 = 5.
std::size_t Unfolding::check(const format::Path& stored)
{
    const std::span verbs{stored.verbs()->data(), stored.verbs()->size()};
    constexpr std::size_t pointsOfVerb[] = {1, 1, 3, 0};
    std::size_t points = 0;
    // The range check runs before the lookup, so an unknown verb is refused instead of indexing
    // past the table.
    for (const std::uint8_t verb : verbs)
        points += pointsOfVerb[std::size_t(enumerator(verb, Path::Verb::Close))];
    require((verbs.empty() || Path::Verb{verbs.front()} == Path::Verb::Move) &&
                stored.precision() <= highestPrecision &&
                holdsPoints({stored.points()->data(), stored.points()->size()}, points),
            "a path is malformed");
    // The larger of the unpacked and the packed size counts. Five points take 40 bytes as
    // vertices, so with four verbs the charge is 44 unless the packed bytes exceed 40.
    spend(verbs.size() + std::max(points * sizeof(Path::Vertex), std::size_t{stored.points()->size()}));
    elements += std::int64_t(verbs.size() + points + 1);
    return points;
}

Path Unfolding::path(const format::Path& stored)
{
    // This must come first: the conversion of verbs below casts without a check of its own.
    const std::size_t points = check(stored);
    std::vector<Path::Verb> verbs(stored.verbs()->size());
    std::transform(stored.verbs()->begin(), stored.verbs()->end(), verbs.begin(),
                   [](std::uint8_t verb) { return Path::Verb{verb}; });
    return {std::move(verbs), unpackPoints(stored.points()->data(), points, stored.precision()), stored.even_odd()};
}

Paint Unfolding::paint(const format::Paint* stored)
{
    if (!stored)
        return {};
    Paint made{.kind = enumerator(stored->kind(), Paint::Kind::Radial), .colour = colour(stored->colour())};
    // A solid or absent paint ends here, so any stops, matrix or focus stored with it are ignored.
    if (made.kind != Paint::Kind::Linear && made.kind != Paint::Kind::Radial)
        return made;
    made.colour = {};
    made.stops = list(stored->stops(), [](const format::Stop* stop) {
        return Paint::Stop{between(stop->offset(), 0, 1), colour(stop->colour())};
    });
    const format::Matrix* m = stored->matrix();
    // Equal offsets pass, as in 0, 0.5, 0.5, 1, which gives a hard edge; a falling offset is
    // refused.
    require(m && stored->focus() && !made.stops.empty() && made.stops.size() <= 256 &&
                std::ranges::is_sorted(made.stops, {}, &Paint::Stop::offset),
            "a gradient is malformed");
    made.matrix = {sane(m->a()), sane(m->b()), sane(m->c()), sane(m->d()), sane(m->tx()), sane(m->ty())};
    made.focus = {sane(stored->focus()->x()), sane(stored->focus()->y())};
    return made;
}

Stroke Unfolding::stroke(const format::Figure& stored)
{
    return {paint(stored.stroke()), between(stored.stroke_width(), 0, 10'000),
            enumerator(stored.cap(), Stroke::Cap::Square), enumerator(stored.join(), Stroke::Join::Bevel),
            between(stored.mitre_limit(), 0, 1000)};
}

Figures Unfolding::figures(const format::Shape& stored)
{
    return Figures{list(stored.figures(), [&](const format::Figure* figure) {
        return Figure{path(*figure->path()), paint(figure->fill()), stroke(*figure),
                      list(figure->clips(), [&](const format::Path* clip) { return path(*clip); }), figure->text()};
    })};
}

void Unfolding::check(const format::Shape& stored)
{
    // The charges made by hand here match those that `list` makes in `figures`, one item at a time
    // instead of all at once.
    for (const format::Figure* figure : *stored.figures()) {
        spend(sizeof(Figure));
        check(*figure->path());
        paint(figure->fill());
        stroke(*figure);
        for (unsigned i = 0; figure->clips() && i < figure->clips()->size(); ++i) {
            spend(sizeof(Path));
            check(*figure->clips()->Get(i));
        }
    }
}

} // namespace zunto::reading
