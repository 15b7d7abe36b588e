#include "games/balloons/fish_bubbles.h"

#include "games/balloons/contract.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = balloons::fishBubbles;

constexpr int bubbles = 9;
constexpr Tint red{Colour{0xFF, 0, 0}, 0.6};

/// The decoys, "B" to "X", counted from 0: the target nearest to 22 u + 1, so that the two ends come up half as
/// often as those between them.
const std::vector<int>& decoyPool()
{
    static const std::vector<int> pool = [] {
        std::vector<int> letters;
        for (int letter = 1; letter <= 23; ++letter) {
            letters.push_back(letter);
            if (letter != 1 && letter != 23)
                letters.push_back(letter);
        }
        return letters;
    }();
    return pool;
}

} // namespace

FishBubbles::FishBubbles(Stage& stage)
    : FindTheTarget(stage, {.pack = parts::key,
                            .music = parts::music,
                            .ask = parts::instruction,
                            .askEnd = parts::instructionEnd,
                            .find = "other sounds/BubblePop1",
                            .confetti = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}}})
{
}

void FishBubbles::setUp()
{
    movie.gotoAndStop(1);
    mainAct = fitCentred(movie[parts::scene], 1.01);
    for (const Clip& group : mainAct.childrenContaining(parts::group))
        group.hide();
    confetti = mainAct[balloons::confetti];
    mainAct[parts::cover].hide();
    fish = mainAct[parts::fish].gotoAndStop(parts::intro);
    timelines.playOnce(fish[parts::intro], [this] { deal(); });
    mainAct.field(parts::question).setText("Pop The " + letterText(target) + " Bubbles");
}

void FishBubbles::deal()
{
    fish.gotoAndStop(1);
    const int decoys = random.randomRange(2, 6);
    const std::vector<int> dealt = dealWithDistinctDecoys(random, target, bubbles - decoys, decoys, decoyPool());
    std::vector<Clip> shown;
    for (const Clip& group : mainAct.childrenContaining(parts::group)) {
        group.gotoAndStop(1).show();
        for (const Clip& bubble : group.childrenContaining(parts::bubbleMark)) {
            const std::size_t k = shown.size();
            bubble.gotoAndPlay(1)[parts::face]
                .field(parts::letter)
                .setText(letterText(k < dealt.size() ? dealt[k] : target));
            shown.push_back(bubble);
            groups.push_back(group);
        }
    }
    offer(shown, dealt);
}

void FishBubbles::pop(const Clip& bubble, Action done)
{
    const Clip group = groups.at(std::size_t(std::ranges::find(pieces, bubble) - pieces.begin()));
    group.gotoAndStop(parts::popped);
    // Shown, the pop stays on its last frame while the group goes back to its bubble, hidden.
    timelines.playOnce(group[parts::popped], [group, done = std::move(done)] {
        group.gotoAndStop(1).hide();
        done();
    });

    fish.gotoAndStop(parts::pleased);
    sounds.play(commonSound("other sounds/BubblesBoiling2"));
    const Clip cover = mainAct[parts::cover].show();
    timelines.playOnce(fish[parts::pleased], [this, cover] {
        fish.gotoAndStop(1);
        // Once the round is over the cover stays, under the celebration.
        if (!hunt.over())
            cover.hide();
    });
}

void FishBubbles::miss(const Clip& bubble, Point /*at*/)
{
    if (std::ranges::find(wrnArray, bubble) == wrnArray.end())
        wrnArray.push_back(bubble);
    if (fish.label() != parts::sulking) {
        fish.gotoAndStop(parts::sulking);
        timelines.playOnce(fish[parts::sulking], {{parts::grumble, commonSound("other sounds/BubblesBoiling3")}},
                           [this] { fish.gotoAndStop(1); });
    }
    // Red, clear, red again and clear: each flash runs to its end, whatever taps come in between.
    const auto clear = [this] {
        for (const Clip& wrong : wrnArray)
            flash(wrong, false);
    };
    flash(bubble, true);
    scope.after(100ms, [this, clear] {
        clear();
        scope.after(200ms, [this, clear] {
            flash(wrnArray.back(), true);
            scope.after(200ms, clear);
        });
    });
}

void FishBubbles::flash(const Clip& bubble, bool isRed) const
{
    bubble[parts::face][parts::tinted].setTint(isRed ? red : Tint{});
}

void FishBubbles::celebrate()
{
    mainAct[parts::cover].show();
    FindTheTarget::celebrate();
}

} // namespace zunto
