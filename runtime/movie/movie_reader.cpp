/*
 * Turns the bytes of a movie file into a Movie, or refuses them with a reason. readMovie checks
 * the size, moves the bytes into a ShapeStore and runs the FlatBuffers verifier, and only then
 * lets Reader walk the tables. Reader builds the symbols in file order, and each may refer only to
 * those built before it. Beside every symbol it keeps a Weight, from which it works out the weight
 * of the timelines that contain the symbol. A Refusal thrown on the way becomes a failed Result,
 * so no half-built movie gets out.
 */
#include "runtime/movie/movie_file.h"

#include "runtime/movie/shape_store.h"

#include <algorithm>
#include <map>

namespace zunto {
namespace {

using namespace reading;

constexpr int maxDepth = 48;
constexpr int maxFrames = 20'000;
constexpr std::int64_t maxObjects = 50'000;
constexpr std::int64_t maxPoints = 8'000'000;
constexpr std::size_t maxTextBytes = 4096;
constexpr std::size_t maxNameBytes = 256;

/// The most that one instance of a symbol can hold at a time.
struct Weight {
    // The symbol itself, a slot for each placement, and the objects of the children present
    // together.
    std::int64_t objects = 0;
    std::int64_t points = 0;
    // 1 for a symbol without children, otherwise one more than its deepest child.
    int depth = 0;
};

class Reader : Unfolding {
public:
    explicit Reader(ShapeStore& shapes) : shapes(shapes) {}

    Movie read(const format::Movie& file)
    {
        // The symbols come first, since the root, the exports and the placements are looked up
        // among those already built.
        for (const format::Symbol* stored : *file.symbols())
            addSymbol(*stored);
        Movie movie{.root = symbol(file.root())};
        require(std::holds_alternative<Timeline>(movie.root->body), "the root is not a timeline");
        movie.exports = list(file.exports(), [&](const format::Export* stored) {
            return Movie::Export{text(stored->name(), maxNameBytes), symbol(stored->symbol())};
        });
        movie.fonts = list(file.fonts(), [&](const format::Font* stored) {
            // Font bytes do not pass through text(), so they are charged here, before the copy is
            // made.
            spend(stored->bytes()->size());
            return Font{text(stored->class_name(), maxNameBytes),
                        text(stored->name(), maxNameBytes),
                        {reinterpret_cast<const char*>(stored->bytes()->data()), stored->bytes()->size()}};
        });
        return movie;
    }

private:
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
        // While symbol 5 is being read the list holds 0 to 4, so a reference to 5 or beyond is
        // refused. This keeps cycles out, and any walk down the symbols comes to an end.
        require(index < symbols.size(), "a symbol contains itself, or one that does not come before it");
        return symbols[index];
    }

    void addSymbol(const format::Symbol& stored)
    {
        // Each !! gives 0 or 1, so the sum is 1 only if exactly one kind is set. The last branch
        // below relies on this when it takes the shape without a test.
        require(!!stored.shape() + !!stored.timeline() + !!stored.text() == 1, "a symbol is not of one kind");
        spend(sizeof(Symbol) + sizeof(Shape));
        Symbol made;
        Weight weight;
        // The difference taken below is what this symbol adds by itself. Its children were read
        // earlier, and come in through heaviestFrame.
        const std::int64_t elementsBefore = pathElements();
        if (stored.timeline()) {
            // This must come before heaviestFrame, which uses the placements' symbol numbers and
            // frames without checking them.
            made.body = timeline(*stored.timeline());
            weight = heaviestFrame(*stored.timeline());
        } else if (stored.text()) {
            const TextBox& box = made.body.emplace<TextBox>(textBox(*stored.text()));
            weight.points = 100 * std::ssize(box.text);
        } else {
            check(*stored.shape());
            made.body = shapes.shape(*stored.shape());
        }
        // The added 1 is the symbol itself. A timeline that shows two children of 3 objects each
        // at once weighs 2 slots + 6 + 1 = 9 objects.
        weight = {weight.objects + 1, weight.points + pathElements() - elementsBefore, weight.depth + 1};
        require(weight.depth <= maxDepth, "symbols nest too deeply");
        require(weight.objects <= maxObjects && weight.points <= maxPoints, "a symbol holds too much at once");
        symbols.push_back(std::make_shared<const Symbol>(std::move(made)));
        weights.push_back(weight);
    }

    // Sweeps over the frames at which something changes instead of over all frames. A child of 5
    // objects on frames 1 to 10 and one of 3 on frames 8 to 20 give running totals of 2, 7, 10, 5
    // and 2, so the most is 10.
    Weight heaviestFrame(const format::Timeline& stored) const
    {
        Weight most;
        if (!stored.placements())
            return most;
        // The map keeps the changes in order of frame, and sums those of one frame. A child that
        // ends on frame 10 and one that starts on 11 are therefore not counted together.
        std::map<int, Weight> changes;
        for (const format::Placement* placement : *stored.placements()) {
            const Weight& child = weights[placement->symbol()];
            // Depth is taken over all placements, whether or not they are ever present together.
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

    TextBox textBox(const format::TextBox& stored)
    {
        return {box(*stored.frame()),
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
        // This comes before the lists are read, because the frame check below measures against it.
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
            // Keys on the same frame pass. Placement::poseAt then uses the last of them from that
            // frame on.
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

    ShapeStore& shapes;
    // Grows in step with weights: the same index in both means the same symbol of the file.
    std::vector<SymbolPtr> symbols;
    std::vector<Weight> weights;
};

} // namespace

Result<MoviePtr> readMovie(std::string_view bytes)
{
    // The other overload checks this too, but here it spares copying bytes that would be refused.
    if (bytes.size() > maxMovieBytes)
        return failure("the movie is too large");
    return readMovie(std::string{bytes});
}

Result<MoviePtr> readMovie(std::string&& bytes)
{
    // Taken before the move below, after which the string's size no longer tells anything.
    const std::size_t size = bytes.size();
    if (size > maxMovieBytes)
        return failure("the movie is too large");
    const auto shapes = std::make_shared<ShapeStore>(std::move(bytes));
    // The last two numbers bound how deep tables nest and how many there are. Symbols refer to
    // each other by index and not as nested tables, so maxDepth may be larger than 16.
    flatbuffers::Verifier verifier{shapes->bytes(), size, 16, 2'000'000};
    if (size < 12 || !format::VerifyMovieBuffer(verifier))
        return failure("not a movie, or a damaged one");
    try {
        return std::make_shared<const Movie>(Reader{*shapes}.read(*format::GetMovie(shapes->bytes())));
    } catch (const Refusal& refusal) {
        return failure(std::string{"the movie is refused: "} + refusal.reason);
    }
}

} // namespace zunto
