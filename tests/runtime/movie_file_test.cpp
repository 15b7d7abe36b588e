/*
 * Checks that a movie survives being written and read, and that damaged or oversized bytes are
 * either refused with a reason or safe to play. The helpers at the top build the material: a
 * sample that uses many features at once, deep or branching nests, and buffers put together
 * directly with FlatBuffers for shapes that the normal writer is not asked to make. The tests then
 * go through writeMovie and readMovie, and put the result on the stage where behaviour matters.
 */
#include "runtime/movie/movie_file.h"
#include "tests/runtime/stage_test.h"

#include <movie_generated.h>

#include <cmath>

namespace zunto {
namespace {

using MovieFiles = StageTest;

// Mixes a gradient, a stroke, a clip path, text, an eased tween, a frame label and a frame action,
// so that a field lost by the writer or the reader is likely to show.
Movie sample()
{
    const Paint glow{
        Paint::Kind::Radial, {}, {{0, Colour::rgb(0xFF8800)}, {1, {}}}, Matrix::scaling(50, 50), {0.25, 0}};
    const Figure leaf{Path{}.moveTo({}).cubicTo({90, 0}, {90, 90}, {0, 90}).close(),
                      glow,
                      {Paint::solid({}), 3, Stroke::Cap::Butt, Stroke::Join::Mitre},
                      {Path::rectangle({0, 0, 60, 60})}};
    const SymbolPtr shape = symbolOf(std::make_shared<const Shape>(std::vector{leaf}));
    const SymbolPtr text = symbolOf(TextBox{{0, 0, 80, 30}, "cat", {"Andika", 20}, Align::Centre});
    const Timeline root{
        4,
        {{"leaf", shape, 1, 4, {{1}, {4, {.x = 8, .rotation = 90}, Ease::BackOut}}}, {"txt", text, 2, 3}},
        {{2, "middle"}},
        {{4, FrameAction::Kind::GoToAndPlay, 2}},
        Path::rectangle({0, 0, 70, 70})};
    return {symbolOf(root), {{"Leaf", shape}}};
}

/// `levels` timelines, each holding `copies` of the one below.
Movie nest(int levels, int copies)
{
    SymbolPtr symbol = boxSymbol();
    // Every level multiplies what is on show by the number of copies. With 30 levels of 2 that is
    // 2 to the power of 30, over a billion boxes, out of some thirty shared symbols.
    for (int level = 0; level < levels; ++level)
        symbol = symbolOf(Timeline{.placements = std::vector(copies, Placement{"", symbol})});
    return {symbol};
}

std::string selfContaining()
{
    flatbuffers::FlatBufferBuilder out;
    // The placement points at symbol 0, which is the very timeline that holds it.
    const std::vector placements{format::CreatePlacement(out, {}, 0)};
    const std::vector symbols{format::CreateSymbol(out, {}, format::CreateTimelineDirect(out, 1, &placements))};
    format::FinishMovieBuffer(out, format::CreateMovieDirect(out, &symbols));
    return {reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()};
}

/// A small file in which hundreds of figures share one long path.
std::string unfolding()
{
    flatbuffers::FlatBufferBuilder out;
    const std::vector<std::uint8_t> verbs(5000);
    const std::vector<std::uint8_t> points(2 * verbs.size());
    // The same figure offset is repeated 500 times here and the same symbol 100 times below.
    // Unfolded, that makes 5000 * 500 * 100, or 250 million verbs, from a few kilobytes.
    const std::vector figures(500, format::CreateFigure(out, format::CreatePathDirect(out, &verbs, &points)));
    const std::vector symbols(100, format::CreateSymbol(out, format::CreateShapeDirect(out, &figures)));
    format::FinishMovieBuffer(out, format::CreateMovieDirect(out, &symbols));
    return {reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()};
}

TEST_F(MovieFiles, AMovieComesBackAsItWasWritten)
{
    const Movie written = sample();
    const MoviePtr read = readMovie(writeMovie(written)).value();
    // Both sides are compared as bytes; the figures are compared directly as well, since a loss in
    // the writer would be the same on both sides.
    EXPECT_EQ(writeMovie(*read), writeMovie(written));
    EXPECT_EQ(std::get<ShapePtr>(read->find("Leaf")->body)->figures().list(),
              std::get<ShapePtr>(written.find("Leaf")->body)->figures().list());

    const Clip first = stage.instantiate(read).gotoAndStop("middle");
    EXPECT_EQ(first.field("txt").text(), "cat");
    EXPECT_EQ(first.gotoAndStop(4)["leaf"].rotation(), 90);
    // Both clips share one movie, so moving the first to frame 4 must not affect where a new one
    // starts.
    EXPECT_EQ(stage.instantiate(read).frame(), 1);
    EXPECT_GT(stage.makeSymbol(first, "Leaf").width(), 0);
}

TEST_F(MovieFiles, EveryShapeOfALargeMovieComesBackTrueToItsOwnScale)
{
    Movie written{symbolOf(Timeline{})};
    // The side grows by 1.4 each time from 0.01 to just under 100,000, which gives 48 shapes of
    // very different sizes in one file.
    for (double side = 0.01; side < 1e5; side *= 1.4) {
        Figure scribble;
        for (int i = 0; i < 9000; ++i)
            scribble.path.lineTo({stage.random().between(-side, 0), stage.random().between(0, side)});
        written.exports.push_back({"", symbolOf(std::make_shared<const Shape>(std::vector{scribble}))});
    }
    const std::vector<Movie::Export> read = readMovie(writeMovie(written)).value()->exports;
    for (std::size_t i = 0; i < written.exports.size(); ++i) {
        const Figures before = std::get<ShapePtr>(written.exports[i].symbol->body)->figures();
        const Figures after = std::get<ShapePtr>(read.at(i).symbol->body)->figures();
        // The error may be 1/32 of a unit at most, and less for small pictures: below a width of
        // 128 the limit is the width divided by 4096, so a width of 1 allows about 0.00024.
        const double allowed = std::min(1 / 32.0, before.bounds().width / 4096);
        EXPECT_TRUE(std::ranges::equal(before.begin()->path.points, after.begin()->path.points,
                                       [&](Point a, Point b) { return distance(a, b) < allowed; }))
            << "a picture of width " << before.bounds().width;
    }
}

TEST_F(MovieFiles, EqualSymbolsAreStoredOnce)
{
    const MoviePtr read =
        readMovie(writeMovie({symbolOf(Timeline{}), {{"a", boxSymbol()}, {"b", boxSymbol()}}})).value();
    // The two names must lead to the same pointer, not just to equal content.
    EXPECT_EQ(read->find("a"), read->find("b"));
}

TEST_F(MovieFiles, AHostileMovieIsRefusedWithAReason)
{
    const std::string good = writeMovie(sample());
    const auto with = [](Placement placement) { return writeMovie({symbolOf(Timeline{.placements = {placement}})}); };
    const Figure torn{.path = {{Path::Verb::Move, Path::Verb::Cubic}, {{}, {}, {}, {}}}};
    std::string tornPath = with({"", symbolOf(std::make_shared<const Shape>(std::vector{torn}))});
    // The search finds the length of the verb list followed by its two verbs, and the 4 steps over
    // the length. Turning the Move into a second Cubic makes the path ask for six points where it
    // has four.
    tornPath[tornPath.find(std::string{"\2\0\0\0\0\2", 6}) + 4] = 2;

    const std::pair<std::string, const char*> cases[] = {
        {"", "not a movie"},
        {good.substr(0, good.size() / 2), "not a movie"},
        {good + std::string(maxMovieBytes, '\0'), "too large"},
        {selfContaining(), "contains itself"},
        {unfolding(), "too much memory"},
        {writeMovie(nest(60, 1)), "nest too deeply"},
        {writeMovie(nest(30, 2)), "too much at once"},
        {writeMovie({boxSymbol()}), "not a timeline"},
        {with({"", boxSymbol(), 1, 2}), "outside its timeline"},
        {with({"", boxSymbol(), 1, 1, {{1, {.x = NAN}}}}), "not a number"},
        {with({"", symbolOf(std::make_shared<const Shape>(std::vector<Figure>{{Path{}.lineTo({}).lineTo({NAN, 0})}}))}),
         "path is malformed"},
        {tornPath, "path is malformed"},
    };
    for (const auto& [bytes, reason] : cases) {
        const Result<MoviePtr> movie = readMovie(bytes);
        // A movie that was accepted has no error to read, so the test has to stop here.
        ASSERT_FALSE(movie) << reason;
        EXPECT_THAT(movie.error(), testing::HasSubstr(reason));
    }
}

TEST_F(MovieFiles, WhateverSurvivesDamageCanBePlayedAndDrawn)
{
    const std::string good = writeMovie(sample());
    int survivors = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes = good;
        // One byte is replaced in each round, always starting from the good file, so damage does
        // not pile up.
        bytes[stage.random().randomRange(0, int(bytes.size()) - 1)] = char(stage.random().randomRange(0, 255));
        // Being refused is a fair outcome; only what is accepted has to stand up to playing,
        // tapping and drawing.
        if (const Result<MoviePtr> movie = readMovie(bytes)) {
            const Clip clip = root.add(stage.instantiate(*movie));
            device.runFrames(5);
            device.tap({20, 20});
            device.snapshot(0.1);
            clip.remove();
            ++survivors;
        }
    }
    // If nearly every damaged file were refused, the loop would have played next to nothing and
    // proved little.
    EXPECT_GT(survivors, 100);
}

} // namespace
} // namespace zunto
