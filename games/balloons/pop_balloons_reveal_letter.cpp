#include "games/balloons/pop_balloons_reveal_letter.h"

#include "games/balloons/contract.h"
#include "games/balloons/find_the_target.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = balloons::revealLetter;

constexpr Point outOfSight{10000, 10000};

Clip burstOf(const Clip& balloon)
{
    return balloon.childAt(0);
}

} // namespace

PopBalloonsRevealLetter::PopBalloonsRevealLetter(Stage& stage) : Game(stage, parts::key) {}

void PopBalloonsRevealLetter::start()
{
    if (!content.within(alphabetLetters.size()))
        return;
    cornerBackButton();
    music.loopOnceLoaded(packSound(parts::music));
    sounds.play(packSound(parts::instruction));
    bg = fitCentred(movie[balloons::background], 1.01);

    bg[parts::arrow].hide().setInput(Input::None).raise();
    const Clip monster = bg[parts::monster].gotoAndStop(1).hide();
    monster[parts::victory].gotoAndStop(1);
    ending.hide(bg[balloons::confetti]);
    bg[parts::gameover].hide();
    for (int k = 1; k <= parts::balloons; ++k)
        bg[contract::numbered(parts::balloon, k)].moveTo(outOfSight);
    ScaleBalloons();
    PlaceBaloons();
}

void PopBalloonsRevealLetter::ScaleBalloons()
{
    const int n = random.randomRange(4, 7);
    hint = scope.after(1000ms, [this] { bg[parts::arrow].show(); });
    const double factor = n <= 5 ? 1 + 0.2 * (5 - n) : 1 - 0.02 * (n - 5);
    const double arrowFactor = n <= 5 ? 1 + 0.05 * (5 - n) : 1 - 0.02 * (n - 5);
    for (int k = 1; k <= n; ++k) {
        const Clip balloon =
            bg[contract::numbered(parts::balloon, k)].gotoAndStop(random.randomRange(1, parts::colours));
        burstOf(balloon).gotoAndStop(1);
        scope.onTap(balloon, [this, balloon] { BurstBalloon(balloon); });
        balloon.setScale(balloon.scaleX() * factor, balloon.scaleY() * factor);
        BalloonArray.push_back(balloon);
    }
    finished.assign(BalloonArray.size(), false);
    const Clip arrow = bg[parts::arrow];
    arrow.setScale(arrow.scaleX() * arrowFactor, arrow.scaleY() * arrowFactor);
    watch = scope.eachFrame([this] { EveryFrameStuff(); });
}

void PopBalloonsRevealLetter::PlaceBaloons()
{
    const int n = std::ssize(BalloonArray);
    const int k = (n + 1) / 2;
    const double spacing = (n % 2 == 0 ? 0.75 : 0.8) * W / k;
    for (int i = 0; i < n; ++i) {
        const bool top = i < k;
        const double x = 0.1 * W + (top ? i + 0.5 : i - k + 1) * spacing;
        const Clip& balloon = BalloonArray[std::size_t(i)];
        const Point rest = bg.fromRoot({x, (top ? 0.45 : 0.75) * H});
        balloon.moveTo({rest.x, bg.fromRoot({0, H}).y + balloon.height() / 2});
        scope.tween(balloon, 1s, {.to = {.y = rest.y}});
        if (i == 0)
            bg[parts::arrow].moveTo({rest.x + balloon.width() / 3, rest.y - balloon.height() / 8});
    }
}

void PopBalloonsRevealLetter::BurstBalloon(const Clip& balloon)
{
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    hint.cancel();
    bg[parts::arrow].hide();
    const Clip burst = burstOf(balloon);
    burst[parts::letters].gotoAndStop(content.number());
    sounds.play(packSound(letterVoiceOf(content).value_or("")));
    burst.setScale(1.5).gotoAndPlay(1);
    scope.offTap(balloon);
}

void PopBalloonsRevealLetter::EveryFrameStuff()
{
    for (std::size_t i = 0; i < BalloonArray.size(); ++i) {
        const Clip burst = burstOf(BalloonArray[i]);
        if (!finished[i] && burst.frame() == burst.frameCount() - parts::finishedBeforeEnd) {
            burst.stop();
            scope.tween(BalloonArray[i], 200ms, {.to = {.scale = 0}});
            finished[i] = true;
        }
    }
    if (VictoryAnimationNeeded && std::ranges::all_of(finished, [](bool done) { return done; })) {
        VictoryAnimationNeeded = false;
        VictoryAnimation();
    }
    const Clip monster = bg[parts::monster];
    const Clip victory = monster[parts::victory];
    if (!VictoryAnimationNeeded && victory.atLastFrame()) {
        watch.cancel();
        victory.gotoAndStop(1);
        const Point under = monster.fromRoot({W / 2, 1.5 * H + monster.height()});
        scope.tween(victory, 1s, {.to = {.position = under}});
        scope.after(1000ms, [this, monster] {
            monster.hide();
            for (const Clip& balloon : BalloonArray)
                balloon.moveTo(outOfSight);
        });
    }
}

void PopBalloonsRevealLetter::VictoryAnimation()
{
    const Clip monster = bg[parts::monster];
    const Clip victory = monster[parts::victory];
    const Point risen = monster.fromRoot({W / 2, H - victory.height() / 6});
    victory.moveTo({risen.x, monster.fromRoot({0, H}).y + monster.height()});
    monster.show();
    victory.gotoAndPlay(1);
    scope.tween(victory, 500ms, {.to = {.y = risen.y}, .onEnd = [this] {
                                     sounds.play(drawPraise(praiseVoices12));
                                     ending.confetitycode(bg[balloons::confetti], {.confetti = {.raised = true}});
                                 }});
}

} // namespace zunto
