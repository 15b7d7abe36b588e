#include "runtime/movie/movie_file.h"

#include <movie_generated.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace zunto {
namespace {

constexpr int maxDepth = 48;
constexpr int maxFrames = 20'000;
constexpr std::int64_t maxObjects = 50'000;
constexpr std::int64_t maxPoints = 8'000'000;
constexpr std::size_t maxTextBytes = 4096;
constexpr std::size_t maxNameBytes = 256;
constexpr double maxMagnitude = 1e6;
/// Tables may point at one list many times, so the memory that a file unfolds to needs a bound of its own.
constexpr std::size_t maxUnfoldedBytes = 96 << 20;

struct Refusal {
    const char* reason;
};

void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal{reason};
}

float sane(float value)
{
    require(std::abs(value) <= maxMagnitude, "a number is too large, or not a number");
    return value;
}

float between(float value, float low, float high)
{
    require(value >= low && value <= high, "a number is out of range");
    return value;
}

template <typename Enum>
Enum enumerator(std::uint8_t value, Enum last)
{
    require(value <= static_cast<std::uint8_t>(last), "an enumeration has an unknown value");
    return static_cast<Enum>(value);
}

Colour colour(std::uint32_t argb)
{
    Colour result = Colour::rgb(argb);
    result.alpha = static_cast<std::uint8_t>(argb >> 24);
    return result;
}

/// The most that one instance of a symbol can hold at a time.
struct Weight {
    std::int64_t objects = 0;
    std::int64_t points = 0;
    int depth = 0;
};

class Reader {
public:
    Movie read(const format::Movie& file)
    {
        for (const format::Symbol* stored : *file.symbols())
            addSymbol(*stored);
        Movie movie{.root = symbol(file.root())};
        require(std::holds_alternative<Timeline>(movie.root->body), "the root is not a timeline");
        movie.exports = list(file.exports(), [&](const format::Export* stored) {
            return Movie::Export{text(stored->name(), maxNameBytes), symbol(stored->symbol())};
        });
        movie.fonts = list(file.fonts(), [&](const format::Font* stored) {
            spend(stored->bytes()->size());
            return Font{text(stored->class_name(), maxNameBytes),
                        text(stored->name(), maxNameBytes),
                        {reinterpret_cast<const char*>(stored->bytes()->data()), stored->bytes()->size()}};
        });
        return movie;
    }

private:
    void spend(std::size_t bytes)
    {
        unfolded += bytes;
        require(unfolded <= maxUnfoldedBytes, "it unfolds to too much memory");
    }

    template <typename Stored, typename Convert>
    auto list(const flatbuffers::Vector<Stored>* stored, Convert convert)
        -> std::vector<decltype(convert(stored->Get(0)))>
    {
        std::vector<decltype(convert(stored->Get(0)))> items;
        if (!stored)
            return items;
        spend(stored->size() * sizeof(items[0]));
        items.reserve(stored->size());
        for (const auto item : *stored)
            items.push_back(convert(item));
        return items;
    }

    std::string text(const flatbuffers::String* stored, std::size_t maxBytes)
    {
        if (!stored)
            return {};
        require(stored->size() <= maxBytes, "a text is too long");
        spend(stored->size());
        return stored->str();
    }

    SymbolPtr symbol(std::uint32_t index) const
    {
        require(index < symbols.size(), "a symbol contains itself, or one that does not come before it");
        return symbols[index];
    }

    void addSymbol(const format::Symbol& stored)
    {
        require(!!stored.shape() + !!stored.timeline() + !!stored.text() == 1, "a symbol is not of one kind");
        spend(sizeof(Symbol) + sizeof(Shape));
        Symbol made;
        Weight weight;
        pointsRead = 0;
        if (stored.timeline()) {
            made.body = timeline(*stored.timeline());
            weight = heaviestFrame(*stored.timeline());
        } else if (stored.text()) {
            const TextBox& box = made.body.emplace<TextBox>(textBox(*stored.text()));
            weight.points = 100 * std::ssize(box.text);
        } else {
            auto figures = list(stored.shape()->figures(), [&](const format::Figure* one) { return figure(*one); });
            made.body = std::make_shared<const Shape>(std::move(figures));
        }
        weight = {weight.objects + 1, weight.points + pointsRead, weight.depth + 1};
        require(weight.depth <= maxDepth, "symbols nest too deeply");
        require(weight.objects <= maxObjects && weight.points <= maxPoints, "a symbol holds too much at once");
        symbols.push_back(std::make_shared<const Symbol>(std::move(made)));
        weights.push_back(weight);
    }

    Weight heaviestFrame(const format::Timeline& stored) const
    {
        Weight most;
        if (!stored.placements())
            return most;
        std::map<int, Weight> changes;
        for (const format::Placement* placement : *stored.placements()) {
            const Weight& child = weights[placement->symbol()];
            most.depth = std::max(most.depth, child.depth);
            for (const auto& [frame, sign] :
                 {std::pair<int, int>{placement->first(), 1}, {placement->last() + 1, -1}}) {
                changes[frame].objects += sign * child.objects;
                changes[frame].points += sign * child.points;
            }
            // Every instance keeps a slot for each placement, present or not.
            ++changes[0].objects;
        }
        Weight now;
        for (const auto& [frame, change] : changes) {
            most.objects = std::max(most.objects, now.objects += change.objects);
            most.points = std::max(most.points, now.points += change.points);
        }
        return most;
    }

    Path path(const format::Path& stored)
    {
        Path made{.evenOdd = stored.even_odd()};
        std::size_t needed = 0;
        made.verbs = list(stored.verbs(), [&](std::uint8_t value) {
            const Path::Verb verb = enumerator(value, Path::Verb::Close);
            needed += verb == Path::Verb::Cubic ? 3 : verb == Path::Verb::Close ? 0 : 1;
            return verb;
        });
        made.points =
            list(stored.points(), [](const format::Vertex* v) { return Path::Vertex{sane(v->x()), sane(v->y())}; });
        require(needed == made.points.size() && (made.empty() || made.verbs.front() == Path::Verb::Move),
                "a path is malformed");
        pointsRead += std::ssize(made.verbs) + std::ssize(made.points) + 1;
        return made;
    }

    Paint paint(const format::Paint* stored)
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

    Figure figure(const format::Figure& stored)
    {
        return {path(*stored.path()),
                paint(stored.fill()),
                {paint(stored.stroke()), between(stored.stroke_width(), 0, 10'000),
                 enumerator(stored.cap(), Stroke::Cap::Square), enumerator(stored.join(), Stroke::Join::Bevel),
                 between(stored.mitre_limit(), 0, 1000)},
                list(stored.clips(), [&](const format::Path* clip) { return path(*clip); })};
    }

    TextBox textBox(const format::TextBox& stored)
    {
        const format::Box& frame = *stored.frame();
        return {{sane(frame.x()), sane(frame.y()), between(frame.width(), 0, maxMagnitude),
                 between(frame.height(), 0, maxMagnitude)},
                text(stored.text(), maxTextBytes),
                {text(stored.font(), maxNameBytes), between(stored.size(), 1, 2000), colour(stored.colour()),
                 stored.bold(), stored.underline()},
                enumerator(stored.across(), Align::End),
                enumerator(stored.down(), Align::End),
                enumerator(stored.fit(), TextFit::Shrink),
                stored.wrap(),
                between(stored.line_spacing(), 0, 10),
                colour(stored.outline()),
                between(stored.outline_width(), 0, 1000)};
    }

    static Keyframe keyframe(const format::Keyframe* key)
    {
        return {key->frame(),
                {sane(key->x()), sane(key->y()), sane(key->scale_x()), sane(key->scale_y()), sane(key->rotation()),
                 sane(key->alpha()), Tint{colour(key->tint()), between(key->tint_strength(), 0, 1)}},
                enumerator(key->ease(), Ease::Last)};
    }

    Timeline timeline(const format::Timeline& stored)
    {
        Timeline made{.frames = stored.frames()};
        require(made.frames >= 1 && made.frames <= maxFrames, "a timeline has too few or too many frames");
        const auto frame = [&](int number) {
            require(number >= 1 && number <= made.frames, "a frame lies outside its timeline");
            return number;
        };
        made.placements = list(stored.placements(), [&](const format::Placement* p) {
            Placement placement{text(p->name(), maxNameBytes),
                                symbol(p->symbol()),
                                frame(p->first()),
                                frame(p->last()),
                                list(p->keys(), keyframe),
                                p->start_frame(),
                                p->hidden(),
                                p->stopped(),
                                p->pass_through()};
            require(placement.first <= placement.last && std::ranges::is_sorted(placement.keys, {}, &Keyframe::frame),
                    "a placement's frames are out of order");
            return placement;
        });
        made.labels = list(stored.labels(), [&](const format::Label* label) {
            return Label{frame(label->frame()), text(label->name(), maxNameBytes)};
        });
        require(std::ranges::is_sorted(made.labels, {}, &Label::frame), "labels are out of order");
        made.actions = list(stored.actions(), [&](const format::Action* action) {
            return FrameAction{frame(action->frame()), enumerator(action->kind(), FrameAction::Kind::GoToAndStop),
                               action->target()};
        });
        require(std::ssize(made.actions) <= made.frames, "a timeline has more actions than frames");
        if (stored.clip())
            made.clip = path(*stored.clip());
        return made;
    }

    std::vector<SymbolPtr> symbols;
    std::vector<Weight> weights;
    std::size_t unfolded = 0;
    std::int64_t pointsRead = 0; ///< Of the symbol that is being read.
};

} // namespace

Result<MoviePtr> readMovie(std::string_view bytes)
{
    if (bytes.size() > maxMovieBytes)
        return failure("the movie is too large");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint32_t) != 0)
        return readMovie(std::string{bytes});
    flatbuffers::Verifier verifier{data, bytes.size(), 16, 2'000'000};
    if (bytes.size() < 12 || !format::VerifyMovieBuffer(verifier))
        return failure("not a movie, or a damaged one");
    try {
        return std::make_shared<const Movie>(Reader{}.read(*format::GetMovie(data)));
    } catch (const Refusal& refusal) {
        return failure(std::string{"the movie is refused: "} + refusal.reason);
    }
}

} // namespace zunto
