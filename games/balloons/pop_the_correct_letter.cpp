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

/// Every target, each as likely as another.
const std::vector<int>& anyLetter()
{
    static const std::vector<int> letters = [] {
        std::vector<int> all(alphabetLetters.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    return letters;
}

Clip holderOf(const Clip& balloon)
{
    return balloon[parts::sway][parts::holder];
}

} // namespace

PopTheCorrectLetter::PopTheCorrectLetter(Stage& stage)
    : FindTheTarget(stage, {.pack = parts::key,
                            .music = parts::music,
                            .ask = parts::instruction,
                            .askEnd = parts::instructionEnd,
                            .zed = true,
                            .gesture = Gesture::Press,
                            .find = "other sounds/BalloonBurst2",
                            .praise = praiseVoices5,
                            .confetti = {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                                         .confetti = {.sized = true, .raised = true}},
                            .backInCorner = true,
                            .burst = parts::burst})
{
}

void PopTheCorrectLetter::setUp()
{
    movie.gotoAndStop(parts::playFrame);
    // The back sound is cut at once by the tear-down that follows; the handler goes with the scope.
    scope.onTap(buttons().back(), [this] { sounds.play(commonSound("Sfx/Sfx pick")); });
    fitCentred(movie[balloons::background], 1.01);
    placing(scalingheight(movie[parts::banner], 0.12), W / 2, 0.1 * H);
    placing(scalingheight(movie[parts::burst].gotoAndStop(1), 0.1), W / 2, H / 2).hide();
    movie[parts::wrongMark].hide();
    deal();
}

void PopTheCorrectLetter::deal()
{
    std::vector<Clip> row = numberedChildren(movie, parts::balloon);
    const int n = std::ssize(row);
    const std::vector<int> dealt = dealWithFreeDecoys(random, n, target, 4, anyLetter());
    const Clip banner = movie[parts::banner];
    banner.field(parts::question).setText("Pop all the " + letterText(target) + "'s");
    for (int i = 0; i < n; ++i) {
        const Clip& balloon = row[std::size_t(i)];
        balloon.show().gotoAndStop(random.randomRange(1, parts::colours));
        balloon[parts::sway].gotoAndStop(1)[parts::holder].gotoAndStop(1);
        scalingheight(balloon, 0.3).setX(W - W * (i + 1) / (n + 1));
        // A height that clears the balloon before and the banner, and any height if none does.
        const auto area = [](const Clip& each) { return holderOf(each)[parts::hitArea]; };
        const auto clears = [&](int k) {
            balloon.setY(H * k / 10);
            return i == 0 ||
                   (!area(balloon).overlaps(area(row[std::size_t(i - 1)])) && !area(balloon).overlaps(banner));
        };
        const int heights[] = {4, 5, 6, 7, 8};
        balloon.setY(H * drawWhere(random, heights, clears).value_or(random.pick(heights)) / 10);
        holderOf(balloon).field(parts::letter).setText(letterText(dealt[std::size_t(i)]));
    }
    riseFromBelow(row, 1s, [this, row, dealt] {
        for (const Clip& balloon : row)
            balloon[parts::sway].gotoAndPlay(1);
        offer(row, dealt);
    });
}

void PopTheCorrectLetter::miss(const Clip& balloon, Point at)
{
    timelines.burst(scalingheight(movie[parts::wrongMark], 0.15).raise(), movie.fromRoot(at));
    // Whether a wrong balloon goes away is up to the movie's own animation of its holder.
    const Clip holder = holderOf(balloon);
    if (holder.frameCount() >= 2)
        timelines.atFrame(holder, holder.frameCount() - 1, [balloon, holder] {
            balloon.hide();
            holder.gotoAndStop(1);
        });
}

} // namespace zunto
