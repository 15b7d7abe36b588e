#include "games/balloons/fun_with_shape_balloons.h"

#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

namespace parts = balloons::funShapes;

} // namespace

/// Three balloons above and four below, behind the clouds; the hand glides from one of them to the basket, again and
/// again, until a balloon is picked up.
void FunWithShapeBalloons::setUp()
{
    praise = commonVoice(random.pick(yoWords));
    basket = movie[parts::basket].gotoAndStop(1);
    placing(scalingheight(buttons().back(), 0.12).show(), 0.01 * W, 0.01 * H);
    scalingheight(movie[parts::hand], 0.1).raise();
    const Clip clouds = movie[parts::clouds].raise().show().gotoAndStop(2);
    sounds.play(commonSound("whistle/Whistle17"));
    std::vector<Clip> balloons = movie.childrenContaining(parts::balloon);
    for (std::size_t k = 0; k < balloons.size(); ++k) {
        const bool top = k < 3;
        const double x = top ? W * double(2 * k + 1) / 6 : W * double(2 * (k - 3) + 1) / 8;
        placing(scalingheight(balloons[k].gotoAndStop(content.number()), 0.3).show(), x, (top ? 0.25 : 0.5) * H);
    }
    for (const Clip& inside : basket.childrenContaining(parts::inBasket))
        inside.gotoAndStop(content.number());
    basket[parts::badge].gotoAndStop(content.number())[parts::badgeShape].gotoAndStop(1);
    random.ShuffleArray(balloons);
    hint.glide(movie[parts::hand], balloons.front().position(), basket.position(), 2s);
    timelines.playOnce(clouds[parts::opening], [this, clouds, balloons] {
        instruction = sounds.play(packSound(parts::instruction));
        clouds.hide();
        std::vector<int> shapes;
        for (const Clip& balloon : balloons)
            shapes.push_back(balloon.frame() - 1);
        offer(balloons, shapes, basket);
    });
}

/// The full basket shines its badge and flies off; the confetti plays its own timeline, and the game ends at its
/// last frame.
void FunWithShapeBalloons::celebrate()
{
    basket[parts::badge].gotoAndStop(content.number())[parts::badgeShape].gotoAndStop(2);
    sounds.play(praise);
    scope.tween(basket.raise(), 2s, {.to = {.y = -basket.height() / 2}, .onEnd = [this] {
                                         scope.killTweens(basket);
                                         for (const Clip& balloon : pieces)
                                             balloon.hide();
                                         sounds.play(commonSound("other sounds/BalloonBurst2"));
                                         sounds.play(commonSound("emotions/Cheerkids1"));
                                         confettiOfItsOwn(movie[balloons::confetti], true);
                                     }});
}

} // namespace zunto
