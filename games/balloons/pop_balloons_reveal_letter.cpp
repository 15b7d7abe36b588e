#include "games/balloons/pop_balloons_reveal_letter.h"

#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

namespace parts = balloons::revealLetter;

constexpr Point outOfSight{10000, 10000};

Clip burstOf(const Clip& balloon)
{
    return balloon.childAt(0);
}

} // namespace

PopBalloonsRevealLetter::PopBalloonsRevealLetter(Stage& stage)
    : FindTheTarget(stage, {.pack = parts::key,
                            .music = parts::music,
                            .musicOnLoad = true,
                            .ask = parts::instruction,
                            .find = "other sounds/BalloonBurst2",
                            .praise = praiseVoices12,
                            .confetti = {.confetti = {.raised = true}},
                            .backInCorner = true})
{
}

void PopBalloonsRevealLetter::setUp()
{
    bg = fitCentred(movie[balloons::background], 1.01);
    const Clip arrow = bg[parts::arrow].hide().setInput(Input::None).raise();
    bg[parts::monster].gotoAndStop(1).hide()[parts::victory].gotoAndStop(1);
    confetti = bg[balloons::confetti];
    bg[parts::gameover].hide();
    for (int k = 1; k <= parts::balloons; ++k)
        bg[contract::numbered(parts::balloon, k)].moveTo(outOfSight);

    // Two rows, the upper one the longer, of balloons that are the larger the fewer they are.
    const int n = random.randomRange(4, 7);
    const double factor = n <= 5 ? 1 + 0.2 * (5 - n) : 1 - 0.02 * (n - 5);
    const double arrowFactor = n <= 5 ? 1 + 0.05 * (5 - n) : 1 - 0.02 * (n - 5);
    arrow.setScale(arrow.scaleX() * arrowFactor, arrow.scaleY() * arrowFactor);
    const int k = (n + 1) / 2;
    const double spacing = (n % 2 == 0 ? 0.75 : 0.8) * W / k;
    std::vector<Clip> row;
    for (int i = 0; i < n; ++i) {
        const Clip balloon =
            bg[contract::numbered(parts::balloon, i + 1)].gotoAndStop(random.randomRange(1, parts::colours));
        burstOf(balloon).gotoAndStop(1);
        balloon.setScale(balloon.scaleX() * factor, balloon.scaleY() * factor);
        const bool top = i < k;
        balloon.moveTo(bg.fromRoot({0.1 * W + (top ? i + 0.5 : i - k + 1) * spacing, (top ? 0.45 : 0.75) * H}));
        if (i == 0)
            arrow.moveTo(balloon.position() + Point{balloon.width() / 3, -balloon.height() / 8});
        row.push_back(balloon);
    }
    riseFromBelow(row, 1s, {});
    offer(row, {});
    hint.after(1000ms, [this, arrow] { hint.pointAt(arrow, arrow.position()); });
}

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

/// The monster rises to cheer, the confetti bursts, and the monster sinks out of sight once its cheer is over.
void PopBalloonsRevealLetter::celebrate()
{
    const Clip monster = bg[parts::monster];
    const Clip victory = monster[parts::victory];
    const Point risen = monster.fromRoot({W / 2, H - victory.height() / 6});
    victory.moveTo({risen.x, monster.fromRoot({0, H}).y + monster.height()});
    monster.show();
    victory.gotoAndPlay(1);
    scope.tween(victory, 500ms, {.to = {.y = risen.y}, .onEnd = [this] { FindTheTarget::celebrate(); }});
    scope.when([victory] { return victory.atLastFrame(); },
               [this, monster, victory] {
                   victory.gotoAndStop(1);
                   scope.tween(victory, 1s,
                               {.to = {.position = monster.fromRoot({W / 2, 1.5 * H + monster.height()})}});
                   scope.after(1000ms, [this, monster] {
                       monster.hide();
                       for (const Clip& balloon : pieces)
                           balloon.moveTo(outOfSight);
                   });
               });
}

} // namespace zunto
