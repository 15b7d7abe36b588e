#include "games/balloons/pop_the_correct_letter.h"

#include "games/balloons/contract.h"
#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"

#include <numeric>

namespace zunto {
namespace {

namespace parts = balloons::correctLetter;

constexpr int rightsAtLeast = 4;
constexpr Duration riseTime = 1s;

/// Every letter, each as likely as another.
const std::vector<int>& anyLetter()
{
    static const std::vector<int> letters = [] {
        std::vector<int> all(alphabetLetters.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    return letters;
}

} // namespace

PopTheCorrectLetter::PopTheCorrectLetter(Stage& stage) : Game(stage, parts::key)
{
    hunt.onAllFound = [this] { celebrate(); };
}

Location PopTheCorrectLetter::letterVoice() const
{
    return packSound(letterVoiceOf(content).value_or(""));
}

void PopTheCorrectLetter::start()
{
    const auto shown = content.letter();
    if (!shown)
        return;
    letter = *shown - 'A';
    cornerBackButton();
    music.loop(packSound(parts::music));
    setGame();
}

void PopTheCorrectLetter::setGame()
{
    movie.gotoAndStop(parts::playFrame);
    sounds.playInTurn({packSound(parts::instruction), letterVoice(), packSound(parts::instructionEnd)});
    // The back sound is cut at once by the tear-down that follows; the handler goes with the scope.
    scope.onTap(buttons().back(), [this] { sounds.play(commonSound("Sfx/Sfx pick")); });
    for (const Clip& balloon : numberedChildren(movie, parts::balloon)) {
        balloon.show().gotoAndStop(random.randomRange(1, parts::colours));
        balloon[parts::sway].gotoAndStop(1)[parts::holder].gotoAndStop(1);
        loonArr.push_back(scalingheight(balloon, 0.3));
    }

    ending.hide(movie[balloons::confetti]);
    fitCentred(movie[balloons::background], 1.01);
    placing(scalingheight(movie[parts::banner], 0.12), W / 2, 0.1 * H);
    const Clip burst = movie[parts::burst].gotoAndStop(1);
    placing(scalingheight(burst, 0.1), W / 2, H / 2).hide();
    movie[parts::wrongMark].hide();
    startPuzzle();
}

void PopTheCorrectLetter::startPuzzle()
{
    const int n = std::ssize(loonArr);
    dealt = dealWithFreeDecoys(random, n, letter, rightsAtLeast, anyLetter());
    hunt.deal(dealt, letter);
    movie[parts::banner].field(parts::question).setText("Pop all the " + std::string{alphabetLetters[letter]} + "'s");

    const Clip banner = movie[parts::banner];
    const auto area = [](const Clip& balloon) { return balloon[parts::sway][parts::holder][parts::hitArea]; };
    for (int i = 0; i < n; ++i) {
        const Clip& balloon = loonArr[std::size_t(i)];
        balloon.setX(W - W * (i + 1) / (n + 1));
        // A height that clears the balloon before and the banner, and any height if none does.
        const auto clears = [&](int k) {
            balloon.setY(H * k / 10);
            return i == 0 ||
                   (!area(balloon).overlaps(area(loonArr[std::size_t(i - 1)])) && !area(balloon).overlaps(banner));
        };
        const int heights[] = {4, 5, 6, 7, 8};
        balloon.setY(H * drawWhere(random, heights, clears).value_or(random.pick(heights)) / 10);
        balloon[parts::sway][parts::holder]
            .field(parts::letter)
            .setText(std::string{alphabetLetters[std::size_t(dealt[std::size_t(i)])]});
    }

    for (const Clip& balloon : loonArr) {
        const double rest = balloon.y();
        balloon.setY(H + balloon.height());
        scope.tween(balloon, riseTime, {.to = {.y = rest}});
    }
    scope.after(riseTime, [this] { risen(); });
}

void PopTheCorrectLetter::risen()
{
    for (std::size_t i = 0; i < loonArr.size(); ++i) {
        const Clip balloon = loonArr[i];
        balloon[parts::sway].gotoAndPlay(1);
        if (hunt.isRight(dealt[i]))
            scope.onPress(balloon, [this, balloon] { Blast(balloon); });
        else
            scope.onPress(balloon, [this, balloon](const PointerEvent& press) { wrongClick(balloon, press.position); });
    }
}

void PopTheCorrectLetter::Blast(const Clip& balloon)
{
    sounds.play(letterVoice());
    hunt.found();
    scope.offPress(balloon);
    const Clip burst = movie[parts::burst].moveTo(balloon.position()).raise();
    balloon.hide();
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    burstWatch = timelines.playAndHide(burst, [this] { hunt.settled(); });
}

void PopTheCorrectLetter::wrongClick(const Clip& balloon, Point at)
{
    sounds.play(commonSound("emotions/UhohLady1"));
    const Clip mark = scalingheight(movie[parts::wrongMark], 0.15).raise();
    timelines.burst(mark, movie.fromRoot(at));
    // Whether a wrong balloon goes away is up to the movie's own animation of its holder.
    const Clip holder = balloon[parts::sway][parts::holder];
    if (holder.frameCount() >= 2)
        timelines.atFrame(holder, holder.frameCount() - 1, [balloon, holder] {
            balloon.hide();
            holder.gotoAndStop(1);
        });
}

void PopTheCorrectLetter::celebrate()
{
    for (const Clip& balloon : loonArr)
        scope.offPress(balloon);
    sounds.play(drawPraise(praiseVoices5));
    ending.confetitycode(movie[balloons::confetti], {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                                                     .confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
