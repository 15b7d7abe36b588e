#include "games/balloons/fish_bubbles.h"

#include "games/balloons/contract.h"
#include "games/kit/words/letters.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = balloons::fishBubbles;

constexpr int bubbles = 9;
constexpr Tint red{Colour{0xFF, 0, 0}, 0.6};

/// The decoys, "B" to "X", counted from 0: the letter nearest to 22 u + 1, so that the two ends come up half as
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

FishBubbles::FishBubbles(Stage& stage) : Game(stage, parts::key)
{
    hunt.onAllFound = [this] { celebrate(); };
}

Location FishBubbles::letterVoice() const
{
    return packSound(letterVoiceOf(content).value_or(""));
}

void FishBubbles::start()
{
    // Zed belongs to another game: here only "A" to "Z" play.
    if (!content.within(alphabetLetters.size()))
        return;
    letter = int(*content.index());
    movie.gotoAndStop(1);
    mainAct = fitCentred(movie[parts::scene], 1.01);
    for (const Clip& group : mainAct.childrenContaining(parts::group))
        group.hide();
    ending.hide(mainAct[balloons::confetti]);
    mainAct[parts::cover].hide();

    fish = mainAct[parts::fish].gotoAndStop(parts::intro);
    timelines.playOnce(fish[parts::intro], [this] { GenerateNumber(); });
    sounds.playInTurn({packSound(parts::instruction), letterVoice(), packSound(parts::instructionEnd)});
    music.loop(packSound(parts::music));
    mainAct.field(parts::question).setText("Pop The " + std::string{alphabetLetters[std::size_t(letter)]} + " Bubbles");
}

void FishBubbles::GenerateNumber()
{
    fish.gotoAndStop(1);
    const int decoys = random.randomRange(2, 6);
    const std::vector<int> dealt = dealWithDistinctDecoys(random, letter, bubbles - decoys, decoys, decoyPool());
    hunt.deal(dealt, letter);

    std::size_t k = 0;
    for (const Clip& group : mainAct.childrenContaining(parts::group)) {
        group.gotoAndStop(1).show();
        for (const Clip& bubble : group.childrenContaining(parts::bubbleMark)) {
            const int shown = k < dealt.size() ? dealt[k++] : letter;
            bubble.gotoAndPlay(1)[parts::face]
                .field(parts::letter)
                .setText(std::string{alphabetLetters[std::size_t(shown)]});
            scope.onTap(bubble, [this, bubble, group, shown] { Bubble_Click(bubble, group, shown); });
        }
    }
}

void FishBubbles::Bubble_Click(const Clip& bubble, const Clip& group, int shown)
{
    if (hunt.isRight(shown))
        rightTap(group);
    else
        wrongTap(bubble);
}

void FishBubbles::rightTap(const Clip& group)
{
    group.gotoAndStop(parts::popped);
    sounds.play(commonSound("other sounds/BubblePop1"));
    sounds.play(letterVoice());
    hunt.found();
    ++popping;
    // Shown, the pop stays on its last frame while the group goes back to its bubble, hidden.
    timelines.playOnce(group[parts::popped], [this, group] {
        group.gotoAndStop(1).hide();
        --popping;
        if (popping == 0)
            hunt.settled();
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

void FishBubbles::wrongTap(const Clip& bubble)
{
    if (std::ranges::find(wrnArray, bubble) == wrnArray.end())
        wrnArray.push_back(bubble);
    sounds.play(commonSound("emotions/UhohLady1"));
    if (fish.label() != parts::sulking) {
        fish.gotoAndStop(parts::sulking);
        timelines.playOnce(fish[parts::sulking], {{parts::grumble, commonSound("other sounds/BubblesBoiling3")}},
                           [this] { fish.gotoAndStop(1); });
    }

    // Red, clear, red again and clear: each flash runs to its end, whatever taps come in between.
    flash(bubble, true);
    scope.after(100ms, [this, bubble] {
        for (const Clip& wrong : wrnArray)
            flash(wrong, false);
        scope.after(200ms, [this, bubble] {
            flash(wrnArray.back(), true);
            scope.after(200ms, [this] {
                for (const Clip& wrong : wrnArray)
                    flash(wrong, false);
            });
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
    ending.confetitycode(mainAct[balloons::confetti],
                         {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}});
}

} // namespace zunto
