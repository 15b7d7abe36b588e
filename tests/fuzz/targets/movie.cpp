/*
 * Reads the bytes as a movie and plays it on a small headless device, drawing each frame both by
 * the device's snapshot and by the cached renderer. Samples are written by the build's own writer:
 * one made by hand to cover the format, the same nested deeply at three scales, and small pieces
 * of the host movie. Mutation changes floats in place, since the format is binary.
 */
#include "platform/graphics/cached_renderer.h"
#include "platform/graphics/images.h"
#include "runtime/movie/movie_file.h"
#include "tests/fuzz/targets/fuzz_target.h"
#include "tests/fuzz/targets/rig.h"

#include <cmath>
#include <cstring>
#include <set>

namespace zunto {
namespace {

constexpr std::size_t largestSample = 3000;

/// Each timeline below the symbol that is small enough, as a movie of its own.
void collectSamples(const SymbolPtr& symbol, std::set<std::string>& samples)
{
    // Shapes and texts give no sample of their own; they come only inside a timeline that holds
    // them.
    const auto* timeline = std::get_if<Timeline>(&symbol->body);
    if (!timeline)
        return;
    // Stops at the first timeline that fits, without its parts. One of 10,000 bytes with parts of
    // 2,000 and 5,000 yields the first part and opens up the second.
    if (std::string bytes = writeMovie({.root = symbol}); bytes.size() <= largestSample) {
        samples.insert(std::move(bytes));
        return;
    }
    for (const Placement& placement : timeline->placements)
        collectSamples(placement.symbol, samples);
}

SymbolPtr symbolOf(auto body)
{
    return std::make_shared<const Symbol>(std::move(body));
}

/// A little of all that the format has.
Movie sampler()
{
    const Path leaf = Path{}.moveTo({0, 0}).cubicTo({40, -20}, {80, 30}, {60, 60}).lineTo({5, 50}).close();
    const Colour red = Colour::rgb(0xFF0000);
    const auto gradient = [&](Paint::Kind kind) {
        return Paint{.kind = kind, .stops = {{0, red}, {1, {}}}, .matrix = {30, 1, 2, 30, 9, 9}, .focus = {0.2, 0.1}};
    };
    const SymbolPtr shape = symbolOf(std::make_shared<const Shape>(std::vector<Figure>{
        {leaf, gradient(Paint::Kind::Radial), {Paint::solid(red), 3, Stroke::Cap::Square, Stroke::Join::Mitre, 9}},
        {leaf, Paint::solid(red), {gradient(Paint::Kind::Linear), 5}, {Path::rectangle({9, 9, 30, 30}), leaf}}}));
    const SymbolPtr text = symbolOf(TextBox{.frame = {1, 1, 70, 40},
                                            .text = "Añ 한\nb c",
                                            .format = {"Andika", 20, red, true, true},
                                            .fit = TextFit::Shrink,
                                            .wrap = true,
                                            .outline = red,
                                            .outlineWidth = 2});
    // Shared by placements of different spans: "b" lasts from frame 2 to 5, so neither of its ends
    // falls on a key. The second pose has a negative scale, which mirrors.
    const std::vector<Keyframe> keys{{1, {1, 2, 1.5, 0.5, 10, 0.9}},
                                     {4, {30, 9, -1, 2, 99, 0.5, {red, 0.5}}, Ease::Last}};
    const SymbolPtr inner = symbolOf(Timeline{.frames = 5,
                                              .placements = {{"a", shape, 1, 4, keys}, {"b", text, 2, 5, keys}},
                                              .labels = {{2, "two"}},
                                              .actions = {{5, FrameAction::Kind::GoToAndPlay, 2}},
                                              .clip = leaf});
    // The inner symbol is placed twice and exported as well, so the file must refer to one symbol
    // from several places.
    return {.root = symbolOf(Timeline{
                .frames = 4,
                .placements = {{"", shape, 1, 4}, {"c", inner, 1, 3, keys, 2}, {"d", inner, 2, 4, {}, 3, true, true}}}),
            .exports = {{"inner", inner}}};
}

/// The movie inside as many others as a file may nest, each of which scales and turns it.
Movie nested(Movie movie, double scale)
{
    // The scales multiply: 1.5 comes to about 5.6e7 after 44 levels, and 1e6 to 1e264, which a
    // double still holds but a float does not.
    for (int depth = 0; depth < 44; ++depth) {
        const Keyframe key{.pose = {.scaleX = scale, .scaleY = scale, .rotation = 30}};
        // The new timeline shares ownership of the old root, which therefore outlives the
        // assignment. Exports are not carried over.
        movie = {.root = symbolOf(Timeline{.placements = {{.symbol = movie.root, .keys = {key}}}})};
    }
    return movie;
}

/// Reads a movie, plays it as it is and fitted to the screen, touches it, and draws it with both renderers.
class MovieTarget final : public FuzzTarget {
public:
    MovieTarget() { device.stage.instantiate(readMovie(builtFile("loadFonts.movie")).value()); }

    bool take(std::string_view bytes) override
    {
        const Result<MoviePtr> movie = readMovie(bytes);
        if (!movie)
            return false;
        Scope scope{device.stage, "fuzzed movie"};
        const Clip root = scope.addToRoot(device.stage.instantiate(*movie));
        // Two exports at most, however long the list; an empty list gives an empty span.
        for (const Movie::Export& symbol : std::span{(*movie)->exports}.first(std::min(2UZ, (*movie)->exports.size())))
            root.add(device.stage.makeSymbol(root, symbol.name));

        CachedRenderer renderer;
        // The first round uses the movie's own size, the second its height fitted to the screen
        // and its middle frame. Both share a renderer, so the second meets what the first left
        // cached, while the next input begins with a new one.
        play(renderer);
        root.scaleToHeight(side).gotoAndPlay(root.frameCount() / 2);
        play(renderer);
        return true;
    }

    std::vector<std::string> builtSamples() override
    {
        // A set, because a symbol placed in several timelines is collected more than once.
        std::set<std::string> samples{writeMovie(sampler())};
        for (const double scale : {1e-6, 1.5, 1e6})
            samples.insert(writeMovie(nested(sampler(), scale)));
        const MoviePtr host = readMovie(builtFile("host.movie")).value();
        for (const Movie::Export& symbol : host->exports)
            collectSamples(symbol.symbol, samples);
        return {samples.begin(), samples.end()};
    }

    void exaggerate(std::string& bytes, Random& random) const override
    {
        constexpr float extremes[]{0, 1e-45F, 1e-30F, 1e-6F, -1e-6F, 1, 10, 1000, 2000, 10'000, 1e6F, -1e6F};
        // Offsets and counts, read as floats, are next to nothing.
        for (int tries = 0; tries < 50 && bytes.size() >= sizeof(float); ++tries) {
            // Picks a whole word: ten bytes hold two, at 0 and 4, and the last two bytes stay out
            // of reach.
            char* word = &bytes[sizeof(float) * std::size_t(random.uniform() * double(bytes.size() / sizeof(float)))];
            float number = 0;
            // Copied out and back, as the bytes of a string may not be read through a float
            // pointer.
            std::memcpy(&number, word, sizeof number);
            // The integer 3 reads as about 4e-45 and is passed over, and so are zero and NaN. If
            // fifty tries find no float in the range, the input is left unchanged.
            if (std::abs(number) > 1e-7 && std::abs(number) <= 1e6) {
                number = random.pick(extremes);
                std::memcpy(word, &number, sizeof number);
                return;
            }
        }
    }

private:
    static constexpr int side = 64;

    void play(CachedRenderer& renderer)
    {
        // The snapshot is also the canvas for the cached renderer, which draws over it.
        Image picture = device.snapshot();
        for (int frame = 0; frame < 3; ++frame) {
            renderer.render(picture, device.stage.root().node());
            device.runFrames();
        }
        // Comes last, so what the first round's tap sets off is played and drawn in the second.
        device.tap({side / 3.0, side / 3.0});
    }

    HeadlessDevice device{{.size = {side, side}}};
};

} // namespace

std::unique_ptr<FuzzTarget> makeMovieTarget()
{
    return std::make_unique<MovieTarget>();
}

} // namespace zunto
