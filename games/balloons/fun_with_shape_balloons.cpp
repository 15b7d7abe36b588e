#include "games/balloons/fun_with_shape_balloons.h"

#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

namespace parts = balloons::funShapes;

} // namespace

FunWithShapeBalloons::FunWithShapeBalloons(Stage& stage) : Game(stage, parts::key) {}

void FunWithShapeBalloons::start()
{
    if (!content.within(parts::shapes.size()))
        return;
    scalingheight(movie[parts::sky], 1.0);
    basket = scalingheight(movie[parts::basket], 0.5);
    scalingheight(movie[balloons::confetti], 1.01);
    scalingheight(buttons().back(), 0.12).show();
    scalingheight(movie[parts::hand], 0.1);
    scalingheight(movie[parts::clouds], 0.7);
    setGame();
}

void FunWithShapeBalloons::setGame()
{
    const int shape = content.number();
    movie[parts::hand].raise();
    const Clip clouds = placing(movie[parts::clouds].raise(), W / 2, H / 2).show().gotoAndStop(2);
    sounds.play(commonSound("whistle/Whistle17"));
    timelines.playOnce(clouds[parts::opening], [this] { stopcloud(); });

    for (const Clip& child : movie.children()) {
        if (child.name().contains(parts::balloon))
            Ballonarr.push_back(scalingheight(child.gotoAndStop(shape), 0.3).show());
    }
    praise = commonVoice(random.pick(yoWords));
    music.loop(packSound(parts::music));
    placing(buttons().back(), 0.01 * W, 0.01 * H);
    placing(movie[balloons::confetti], W / 2, H / 2).gotoAndStop(1).hide();
    basket.gotoAndStop(1);
    placing(movie[parts::sky], W / 2, H / 2);
    placing(basket, W / 2, 0.775 * H);
    for (const Clip& inside : basket.childrenContaining(parts::inBasket))
        inside.gotoAndStop(shape);
    basket[parts::badge].gotoAndStop(shape)[parts::badgeShape].gotoAndStop(1);

    for (std::size_t k = 0; k < Ballonarr.size(); ++k) {
        const bool top = k < 3;
        const double x = top ? W * double(2 * k + 1) / 6 : W * double(2 * (k - 3) + 1) / 8;
        placing(Ballonarr[k], x, (top ? 0.25 : 0.5) * H);
    }
    random.ShuffleArray(Ballonarr);
    movie[parts::hand].show();
    handDrag();
}

/// The hand glides from the first balloon to the basket, and again, until the first press.
void FunWithShapeBalloons::handDrag()
{
    const Clip hand = movie[parts::hand].moveTo(Ballonarr.front().position());
    scope.tween(hand, 2s, {.to = {.position = basket.position()}, .onEnd = [this] { handDrag(); }});
}

void FunWithShapeBalloons::stopcloud()
{
    instruction = sounds.play(packSound(parts::instruction));
    movie[parts::clouds].hide();
    for (const Clip& balloon : Ballonarr)
        dragging.offer(balloon, {.onPickUp = [this](const Clip& held) { Down(held); },
                                 .judge = [this](const Clip& held) { return UP(held); }});
}

void FunWithShapeBalloons::Down(const Clip& balloon)
{
    const Clip hand = movie[parts::hand];
    scope.killTweens(hand);
    hand.hide().setX(hand.width() + W);
    sounds.play(commonSound("Sfx/Sfx pick"));
    instruction.stop();
    refusal.stop();
    shapeVoice.stop();
    shapeVoice = sounds.play(packVoice(parts::shapes.at(std::size_t(balloon.frame() - 1))));
}

Drop FunWithShapeBalloons::UP(const Clip& balloon)
{
    if (!balloon.overlaps(basket))
        return Drop::Returned;
    instruction.stop();
    refusal.stop();
    if (balloon.frame() != content.number()) {
        shapeVoice.stop();
        refusal = sounds.play(commonSound("xtra/Wrong3"));
        return Drop::Returned;
    }
    basket.gotoAndStop(++BasketCount);
    for (const Clip& inside : basket.childrenContaining(parts::inBasket))
        inside.gotoAndStop(content.number());
    const Clip stars = movie[parts::sparkle].moveTo(basket.position());
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    timelines.playOnce(stars, [this] { starsEnd(); });
    balloon.hide();
    if (BasketCount == parts::full) {
        for (const Clip& each : Ballonarr)
            dragging.withdraw(each);
    }
    return Drop::Taken;
}

void FunWithShapeBalloons::starsEnd()
{
    movie[parts::sparkle].gotoAndStop(1).setX(2 * W);
    if (BasketCount != parts::full)
        return;
    basket[parts::badge].gotoAndStop(content.number())[parts::badgeShape].gotoAndStop(2);
    sounds.play(praise);
    basket.raise();
    scope.tween(basket, 2s, {.to = {.y = -basket.height() / 2}, .onEnd = [this] { ConfityPlay(); }});
}

/// The confetti plays its own timeline, and the game ends at its last frame.
void FunWithShapeBalloons::ConfityPlay()
{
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
}

} // namespace zunto
