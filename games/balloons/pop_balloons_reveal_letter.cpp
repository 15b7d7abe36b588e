#include "games/balloons/pop_balloons_reveal_letter.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::revealLetter;

Clip burstOf(const Clip& balloon)
{
    return balloon.childAt(0);
}

} // namespace

/// Two rows, the upper one the longer, of balloons that are the larger the fewer they are; the arrow points at the
/// first.
void PopBalloonsRevealLetter::setUp()
{
    const Clip arrow = scene[parts::arrow].hide().setInput(Input::None).raise();
    for (int k = 1; k <= parts::balloons; ++k)
        scene[contract::numbered(parts::balloon, k)].moveTo({10000, 10000});
    const int n = random.randomRange(4, 7);
    const double arrowFactor = sizeFor(n, 5, 0.05, 0.02);
    arrow.setScale(arrow.scaleX() * arrowFactor, arrow.scaleY() * arrowFactor);
    const double factor = sizeFor(n, 5, 0.2, 0.02);
    std::vector<Clip> row;
    for (int i = 1; i <= n; ++i) {
        const Clip balloon =
            scene[contract::numbered(parts::balloon, i)].gotoAndStop(random.randomRange(1, parts::colours));
        burstOf(balloon).gotoAndStop(1);
        row.push_back(balloon.setScale(balloon.scaleX() * factor, balloon.scaleY() * factor));
    }
    standInTwoRows(row, scene, 0.45, 0.75);
    arrow.moveTo(row[0].position() + Point{row[0].width() / 3, -row[0].height() / 8});
    riseFromBelow(row, 1s, {});
    offer(row, {});
    hint.after(1000ms, [this, arrow] { hint.pointAt(arrow, arrow.position()); });
}

/// The burst shows the letter, and the balloon shrinks away before the burst's end.
void PopBalloonsRevealLetter::pop(const Clip& balloon, Action done)
{
    const Clip burst = burstOf(balloon);
    burst[parts::letters].gotoAndStop(content.number());
    burst.setScale(1.5).gotoAndPlay(1);
    scope.when([burst] { return burst.frame() == burst.frameCount() - parts::finishedBeforeEnd; },
               [this, balloon, burst, done = std::move(done)] {
                   burst.stop();
                   scope.tween(balloon, 200ms, {.to = {.scale = 0}});
                   done();
               });
}

} // namespace zunto
