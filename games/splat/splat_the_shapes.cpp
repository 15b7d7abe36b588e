/*
 * Drops the shapes whose number equals the content number and ends at the tenth splat. A missing
 * row of shapeSplatTints does not stop the round: splatted then leaves out the voice and passes no
 * tint, while the common sound and the count go on.
 */
#include "games/splat/splat_the_shapes.h"

#include "games/kit/names.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto {
namespace {

using namespace splat;

constexpr int splatsToWin = 10;
// The 1.0 matters: 1 / 3 in whole numbers would be 0.
constexpr double third = 1.0 / 3;
constexpr SplatRules fallingShapes{
    .itemHeight = 0.55,
    .splashes = shapes::splashes,
    .dropInterval = 1200ms,
    .bands = {{{1 / 1.8, third}, {third, third}, {third, third}, {third, 1.0 / 15}}},
    .fall = 1.0 / 60,
};

} // namespace

SplatTheShapes::SplatTheShapes(Stage& stage) : SplatEngine(stage, shapes::key, ScreenForm::Plain, fallingShapes) {}

void SplatTheShapes::start()
{
    movie[back].hide();
    cornerBackButton();
    fitCentred(movie[background], 1.01);
    ending.hide(fitCentred(movie[confetti], 1.01));

    std::vector<Clip> shapes = movie.childrenContaining(item);
    std::erase_if(shapes, [this](const Clip& item) { return numberOf(item) != content.number(); });
    startFalling(shapes);
    music.loop(packSound(shapes::music));
    sounds.play(packSound(shapes::instruction));
}

void SplatTheShapes::splatted(const Clip& /*item*/, Point at)
{
    const std::optional<SplatKind> shape = content.row(shapeSplatTints);
    if (shape)
        sounds.play(packSound(shape->voice));
    sounds.play(commonSound("other sounds/Splat1"));
    anim(at, shape ? std::optional{shape->tint} : std::nullopt);
    // Equality rather than >=, so that an eleventh splat could not start the confetti again.
    if (++ShapeCount == splatsToWin) {
        stopFalling();
        ending.confetitycode(movie[confetti],
                             {.leaves = ending::Leaves::AsItStands, .watch = ending::Watch::FrameScript});
    }
}

} // namespace zunto
