#include "games/feeding/feed_by_color.h"

#include "games/feeding/contract.h"
#include "games/kit/draws.h"
#include "games/kit/words/praise.h"

#include <ranges>

namespace zunto {

namespace colour = feeding::byColour;

FeedByColor::FeedByColor(Stage& stage) : Game(stage, colour::pack) {}

void FeedByColor::start()
{
    cornerBackButton();
    bg = movie[colour::scene].gotoAndStop(1);
    placing(scalingheight(bg, 1.1), W / 2, H / 2);
    bg.gotoAndStop(2);
    monsters = bg[colour::monsters];
    for (int k = 1; k <= colour::foods; ++k) {
        const Clip food = monsters.child(colour::food, k).gotoAndStop(1);
        mcArray.push_back(food);
        posArr.push_back(food.position());
    }
    music.loop(packSound(colour::music));

    // A number without a colour of the monster's deals no food: the scene and its music stay, and the host's
    // buttons lead out.
    if (!content.within(colour::colours.size())) {
        for (const Clip& food : mcArray)
            food.hide();
        monsters[colour::monster].hide();
        bg[colour::cover].hide();
        bg[colour::confetti].hide();
        return;
    }
    passFrame = content.number();
    driving = scope.eachFrame([this] { onEnterFrame(); });
    startGame();
}

void FeedByColor::startGame()
{
    bg[colour::cover].hide();
    const Clip confetti = bg[colour::confetti].gotoAndStop(15);
    scalingheight(confetti, 1.01).gotoAndStop(1).hide();
    sounds.play(packSound(colour::instruction));

    const Clip monster = monsters[colour::monster].gotoAndStop(passFrame);
    frm1 = monster[colour::states];
    setState(colour::PoppingUp);

    // Three different pictures of the monster's colour, and three of the decoys' colours but its own.
    const auto block = [](int number) {
        return std::views::iota(colour::perColour * (number - 1) + 1, colour::perColour * number + 1);
    };
    std::vector<int> right(block(passFrame).begin(), block(passFrame).end());
    std::vector<int> decoys;
    for (int other = colour::firstDecoyColour; other <= int(colour::colours.size()); ++other) {
        if (other != passFrame)
            decoys.insert(decoys.end(), block(other).begin(), block(other).end());
    }
    right = shuffled(random, right);
    decoys = shuffled(random, decoys);
    frameArrayFruit1.assign(right.begin(), right.begin() + colour::rightFoods);
    std::vector<int> isRightFood(colour::foods, 0);
    std::fill_n(isRightFood.begin(), colour::rightFoods, 1);
    isRightFood = shuffled(random, isRightFood);

    for (std::size_t i = 0, r = 0, d = 0; i < mcArray.size(); ++i) {
        const Clip& food = mcArray[i];
        food.moveTo(posArr[i]).setScale(0.7).show().gotoAndStop(isRightFood[i] != 0 ? right[r++] : decoys[d++]);
        dragging.offer(food, {.onPickUp = [this](const Clip& held) { startFruitDrag(held); },
                              .judge = [this](const Clip& held) { return fn_stopDrag(held); },
                              .centred = true});
    }
}

bool FeedByColor::isRight(const Clip& food) const
{
    return std::ranges::find(frameArrayFruit1, food.frame()) != frameArrayFruit1.end();
}

void FeedByColor::setState(int state) const
{
    frm1.gotoAndStop(state);
}

bool FeedByColor::atEnd(std::string_view clip, int fromLast) const
{
    const Clip state = frm1[clip];
    return state.frame() >= state.frameCount() - fromLast;
}

void FeedByColor::startFruitDrag(const Clip& food)
{
    if (isRight(food))
        setState(colour::Waiting);
    const std::string_view name = food.label();
    const auto named = std::ranges::find(colour::colours, name);
    if (named == colour::colours.end() || std::ranges::find(speaking, name) != speaking.end())
        return;
    speaking.push_back(*named);
    sounds.play(packVoice(*named), [this, said = *named] { std::erase(speaking, said); });
}

Drop FeedByColor::fn_stopDrag(const Clip& food)
{
    const Clip mouth = frm1[colour::mouthArea];
    if (!food.overlaps(mouth))
        return Drop::Returned;
    if (!isRight(food)) {
        if (!monsterDone1) {
            sounds.play(commonSound("emotions/UhohLady1"));
            setState(colour::Refusing);
        }
        return Drop::Returned;
    }
    monsterDone1 = ++fruitAteMon1 >= colour::rightFoods;
    swallowing.swallow(monsters, food, mouth);
    setState(colour::Eating);
    return Drop::Taken;
}

/// The monster's states follow one another, each at the end of its clip.
void FeedByColor::onEnterFrame()
{
    if (frm1.frame() == colour::PoppingUp && atEnd("up"))
        setState(colour::Waiting);
    if (frm1.frame() == colour::Refusing && atEnd("noAni"))
        setState(colour::Waiting);
    if (frm1.frame() == colour::Eating) {
        const Clip eating = frm1["eating"];
        if (eating.label() == colour::burpCue)
            sounds.play(commonSound("eating/Burp1"));
        if (eating.label() == colour::swallowCue)
            sounds.play(commonSound("eating/EatingSwallowing1"));
        if (atEnd("eating", 1)) {
            setState(monsterDone1 ? colour::Cheering : colour::Waiting);
            swallowing.free(monsters);
        }
    }
    const Clip confetti = bg[colour::confetti];
    if (frm1.frame() == colour::Leaving) {
        Swallowing::lock(monsters, true);
        if (!left && atEnd("down", 1)) {
            left = true;
            frm1["down"].gotoAndStop(frm1["down"].frameCount());
            confetti.show().gotoAndPlay(1);
            sounds.play(commonSound("other sounds/BalloonBurst2"));
            sounds.play(drawPraise(rewArr));
        }
    }
    if (frm1.frame() == colour::Cheering && atEnd("victory", 1))
        setState(colour::Leaving);
    if (!left)
        return;
    if (!cheered && confetti.frame() == colour::cheerFrame) {
        cheered = true;
        sounds.play(commonSound("emotions/Cheerkids1"));
    }
    if (confetti.frame() == confetti.frameCount() - 1) {
        confetti.gotoAndStop(1);
        driving.cancel();
        finish();
    }
}

} // namespace zunto
