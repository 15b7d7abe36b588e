#include "games/feeding/feed_fruits_nouns.h"

#include "games/feeding/contract.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto {

namespace nc = feeding::nounCards;

namespace {

const Location pickUp = commonSound("Sfx/Sfx pick");
const Location wrong = commonSound("xtra/Wrong3");

/// The field at the end of a path of children.
TextField textAt(const Clip& clip, std::span<const char* const> names)
{
    Clip holder = clip;
    for (const char* name : names.first(names.size() - 1))
        holder = holder[name];
    return holder.field(names.back());
}

} // namespace

FeedFruitsNouns::FeedFruitsNouns(Stage& stage)
    : Game(stage, nc::pack),
      round(scope,
            {.text = [](const Clip& card) { return textAt(card, nc::idleText); },
             .pickUp = pickUp,
             .onRight = [this](const Clip&, const CardTarget& target, const std::string& word) { fed(target, word); },
             .onMiss = [this](const Clip&, const CardTarget*) { sounds.play(wrong); }}),
      NounWordsArray(nounWordList.begin(), nounWordList.end()),
      WrongWordsArray(zunto::WrongWordsArray.begin(), zunto::WrongWordsArray.end())
{
}

Clip FeedFruitsNouns::eater(int k) const
{
    return actMc.child(nc::eater, k);
}

Clip FeedFruitsNouns::zone(int k) const
{
    return actMc.child(nc::zone, k);
}

std::vector<Clip> FeedFruitsNouns::fruits() const
{
    std::vector<Clip> all;
    for (int k = 1; k <= nc::fruits; ++k)
        all.push_back(actMc.child(nc::fruit, k));
    return all;
}

void FeedFruitsNouns::start()
{
    actMc = fitCentred(movie[nc::scene], 1.01);
    cornerBackButton();
    sounds.play(packSound(nc::instruction));
    music.loop(packSound(nc::music));
    setGame1();
}

void FeedFruitsNouns::setGame1()
{
    round.targets.clear();
    for (int k = 1; k <= nc::eaters; ++k)
        round.targets.push_back({zone(k), oneOf(nounWordList)});
    random.ShuffleArray(NounWordsArray);
    random.ShuffleArray(WrongWordsArray);
    random.ShuffleArray(optionArr);
    actMc[nc::victory].hide();
    ending.hide(actMc[contract::confetti]);
    actMc[nc::hand].hide();

    // The first two of the shuffled numbers are the noun cards. Each word dealt is gone for the visit.
    std::vector<Clip> cards;
    for (std::size_t i = 0; i < optionArr.size(); ++i) {
        const Clip card = actMc.child(nc::card, optionArr[i]).gotoAndStop(1).show();
        const bool noun = i < nc::nounsARound;
        if (noun)
            eater(int(i) + 1).gotoAndStop(nc::Waiting);
        std::vector<std::string_view>& words = noun ? NounWordsArray : WrongWordsArray;
        if (words.empty())
            continue;
        textAt(card, nc::idleText).setText(std::string{words.front()});
        words.erase(words.begin());
        cards.push_back(card);
    }
    const Clip example = actMc.child(nc::card, nc::cards + 1).gotoAndStop(nc::exampleFrame);
    if (!NounWordsArray.empty())
        textAt(example, nc::fedText).setText(std::string{NounWordsArray.front()});
    round.offer(cards);
}

void FeedFruitsNouns::fed(const CardTarget& target, const std::string& word)
{
    NounText = word;
    sounds.play(packVoice(word));
    ++hitCount;
    for (int k = 1; k <= nc::eaters; ++k) {
        if (zone(k) == target.clip) {
            fedWords[std::size_t(k - 1)] = word;
            textAt(eater(k).gotoAndStop(nc::Fed), nc::fedText).setText(word);
        }
    }
    std::erase_if(round.targets, [&](const CardTarget& free) { return free.clip == target.clip; });
    if (hitCount < nc::nounsARound)
        return;
    round.withdrawAll();
    actMc[nc::hand].show();
    for (const Clip& fruit : fruits()) {
        fruitDrag.offer(fruit, {.onPickUp = [this](const Clip& held) { onFruitDown(held); },
                                .judge = [this](const Clip& held) { return onFruitUp(held); },
                                .raised = false});
    }
}

void FeedFruitsNouns::onFruitDown(const Clip& fruit)
{
    sounds.play(pickUp);
    actMc[nc::hand].hide();
    currIndex = fruit.index();
    fruit.raise();
}

Drop FeedFruitsNouns::onFruitUp(const Clip& fruit)
{
    if (!fruit.overlaps(zone(1))) {
        actMc.addAt(fruit, currIndex);
        sounds.play(wrong);
        return Drop::Returned;
    }
    for (const Clip& each : fruits())
        fruitDrag.withdraw(each);
    ++count;
    scope.tween(fruit, 500ms,
                {.to = {.position = zone(1).position(), .scale = 0}, .onEnd = [this, fruit] { eaten(fruit); }});
    sounds.play(packVoice(NounText));
    return Drop::Taken;
}

void FeedFruitsNouns::eaten(const Clip& fruit)
{
    actMc.addAt(fruit.hide(), currIndex);
    const Clip eating = eater(1).gotoAndStop(nc::Eating)[nc::eating];
    textAt(eating, nc::eatingText).setText(NounText);
    // Back from eating, its card is drawn anew, and shows again the noun that it took.
    scope.atFrame(eating, eating.frameCount(),
                  [this] { textAt(eater(1).gotoAndStop(nc::Fed), nc::fedText).setText(fedWords[0]); });
    if (count >= nc::rounds) {
        ending.confetitycode(
            actMc[contract::confetti].gotoAndStop(1),
            {.confetti = {.raised = true}, .randomLayout = false, .watch = ending::Watch::FrameScript});
        return;
    }
    timelines.playAndHide(actMc[nc::victory], [this] { RestartGame(); });
}

void FeedFruitsNouns::RestartGame()
{
    hitCount = 0;
    setGame1();
}

} // namespace zunto
