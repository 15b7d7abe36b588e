#include "games/balloons/fun_with_shape_balloons.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::funShapes;

} // namespace

/// Three balloons above and four below, behind the clouds; the hand glides from one of them to the basket, again and
/// again, until a balloon is picked up.
void FunWithShapeBalloons::setUp()
{
    const Clip basket = movie[parts::basket].gotoAndStop(1);
    placing(scalingheight(buttons().back(), 0.12).show(), 0.01 * W, 0.01 * H);
    const Clip hand = scalingheight(movie[parts::hand], 0.1).raise();
    std::vector<Clip> balloons = numberedPieces();
    const int rows[] = {3, 4};
    const double heights[] = {0.25, 0.5};
    spreadInRows(balloons, rows, heights);
    random.ShuffleArray(balloons);
    hint.glide(hand, balloons.front().position(), basket.position(), 2s);
    openCurtain([this, balloons, basket] { offer(balloons, {}, basket); });
}

} // namespace zunto
