#include "games/balloons/fun_with_shape_balloons.h"

#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

namespace parts = balloons::funShapes;

} // namespace

FunWithShapeBalloons::FunWithShapeBalloons(Stage& stage)
    : FindTheTarget(stage, {.pack = parts::key,
                            .music = parts::music,
                            .targets = parts::shapes.size(),
                            .gesture = Gesture::Drag,
                            .find = "Sfx/SfxWindChime4",
                            .spoken = false,
                            .miss = "xtra/Wrong3",
                            .burst = parts::sparkle})
{
}

void FunWithShapeBalloons::setUp()
{
    const int shape = content.number();
    praise = commonVoice(random.pick(yoWords));
    placing(scalingheight(movie[parts::sky], 1.0), W / 2, H / 2);
    basket = placing(scalingheight(movie[parts::basket], 0.5).gotoAndStop(1), W / 2, 0.775 * H);
    placing(scalingheight(movie[balloons::confetti], 1.01), W / 2, H / 2);
    placing(scalingheight(buttons().back(), 0.12).show(), 0.01 * W, 0.01 * H);
    scalingheight(movie[parts::hand], 0.1).raise();
    const Clip clouds = placing(scalingheight(movie[parts::clouds], 0.7).raise(), W / 2, H / 2).show().gotoAndStop(2);
    sounds.play(commonSound("whistle/Whistle17"));

    for (const Clip& child : movie.children()) {
        if (child.name().contains(parts::balloon))
            Ballonarr.push_back(scalingheight(child.gotoAndStop(shape), 0.3).show());
    }
    for (const Clip& inside : basket.childrenContaining(parts::inBasket))
        inside.gotoAndStop(shape);
    basket[parts::badge].gotoAndStop(shape)[parts::badgeShape].gotoAndStop(1);
    // Three balloons above, four below.
    for (std::size_t k = 0; k < Ballonarr.size(); ++k) {
        const bool top = k < 3;
        const double x = top ? W * double(2 * k + 1) / 6 : W * double(2 * (k - 3) + 1) / 8;
        placing(Ballonarr[k], x, (top ? 0.25 : 0.5) * H);
    }
    random.ShuffleArray(Ballonarr);
    // The hand glides from the first balloon to the basket, and again, until the first balloon is picked up.
    hint.glide(movie[parts::hand], Ballonarr.front().position(), basket.position(), 2s);
    timelines.playOnce(clouds[parts::opening], [this] {
        instruction = sounds.play(packSound(parts::instruction));
        movie[parts::clouds].hide();
        std::vector<int> shapes;
        for (const Clip& balloon : Ballonarr)
            shapes.push_back(balloon.frame() - 1);
        offer(Ballonarr, shapes, basket);
    });
}

void FunWithShapeBalloons::pickedUp(const Clip& balloon)
{
    sounds.play(commonSound("Sfx/Sfx pick"));
    instruction.stop();
    missed.stop();
    shapeVoice.stop();
    shapeVoice = sounds.play(packVoice(parts::shapes.at(std::size_t(balloon.frame() - 1))));
}

void FunWithShapeBalloons::miss(const Clip& /*balloon*/, Point /*at*/)
{
    instruction.stop();
    shapeVoice.stop();
}

void FunWithShapeBalloons::pop(const Clip& balloon, Action done)
{
    instruction.stop();
    missed.stop();
    basket.gotoAndStop(++BasketCount);
    for (const Clip& inside : basket.childrenContaining(parts::inBasket))
        inside.gotoAndStop(content.number());
    balloon.hide();
    burstAt(basket.toRoot(), std::move(done));
}

/// The full basket shines its badge and flies off; the confetti plays its own timeline, and the game ends at its
/// last frame.
void FunWithShapeBalloons::celebrate()
{
    basket[parts::badge].gotoAndStop(content.number())[parts::badgeShape].gotoAndStop(2);
    sounds.play(praise);
    basket.raise();
    scope.tween(basket, 2s, {.to = {.y = -basket.height() / 2}, .onEnd = [this] {
                                 scope.killTweens(basket);
                                 for (const Clip& balloon : Ballonarr)
                                     balloon.hide();
                                 sounds.play(commonSound("other sounds/BalloonBurst2"));
                                 sounds.play(commonSound("emotions/Cheerkids1"));
                                 const Clip confity = movie[balloons::confetti].show().gotoAndPlay(1);
                                 timelines.atEnd(confity, [this, confity] {
                                     sounds.stopAll();
                                     confity.hide().gotoAndStop(1);
                                     finish();
                                 });
                             }});
}

} // namespace zunto
