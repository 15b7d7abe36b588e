#include "games/feeding/feed_fruits_nouns.h"

#include "games/feeding/contract.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto {

namespace nc = feeding::nounCards;

namespace {

const Location pickUp = commonSound("Sfx/Sfx pick");
const Location wrong = commonSound("xtra/Wrong3");
const FeastRules feast{
    .pack = nc::pack,
    .scene = nc::scene,
    .music = nc::music,
    .instruction = nc::instruction,
    .rounds = nc::rounds,
    .interlude = nc::victory,
    .confetti = contract::confetti,
    .celebration = {.confetti = {.raised = true}, .randomLayout = false, .watch = ending::Watch::FrameScript}};

} // namespace

FeedFruitsNouns::FeedFruitsNouns(Stage& stage)
    : Feast(stage, feast),
      round(scope,
            {.text = [](const Clip& card) { return fieldAt(card, nc::idleText); },
             .pickUp = pickUp,
             .onRight = [this](const Clip&, const CardTarget& target, const std::string& word) { fed(target, word); },
             .onMiss = [this](const Clip&, const CardTarget*) { sounds.play(wrong); }}),
      NounWordsArray(nounWordList.begin(), nounWordList.end()),
      WrongWordsArray(zunto::WrongWordsArray.begin(), zunto::WrongWordsArray.end())
{
}

/// The first two of the shuffled card numbers are the noun cards. Each word dealt is gone for the visit.
void FeedFruitsNouns::deal()
{
    round.targets.clear();
    for (int k = 1; k <= nc::eaters; ++k)
        round.targets.push_back({scene.child(nc::zone, k), oneOf(nounWordList)});
    random.ShuffleArray(NounWordsArray);
    random.ShuffleArray(WrongWordsArray);
    random.ShuffleArray(optionArr);
    scene[nc::hand].hide();
    std::vector<Clip> cards;
    for (std::size_t i = 0; i < optionArr.size(); ++i) {
        const Clip card = scene.child(nc::card, optionArr[i]).gotoAndStop(1).show();
        const bool noun = i < nc::nounsARound;
        if (noun)
            scene.child(nc::eater, int(i) + 1).gotoAndStop(nc::Waiting);
        std::vector<std::string_view>& words = noun ? NounWordsArray : WrongWordsArray;
        if (words.empty())
            continue;
        fieldAt(card, nc::idleText).setText(std::string{words.front()});
        words.erase(words.begin());
        cards.push_back(card);
    }
    if (!NounWordsArray.empty())
        fieldAt(scene.child(nc::card, nc::cards + 1).gotoAndStop(nc::exampleFrame), nc::fedText)
            .setText(std::string{NounWordsArray.front()});
    round.offer(cards);
}

/// The eater shows the noun that it took; once both have one, the fruits can be dragged.
void FeedFruitsNouns::fed(const CardTarget& target, const std::string& word)
{
    NounText = word;
    sounds.play(packVoice(word));
    for (int k = 1; k <= nc::eaters; ++k) {
        if (scene.child(nc::zone, k) == target.clip)
            showFed(k, fedWords[std::size_t(k - 1)] = word);
    }
    std::erase_if(round.targets, [&](const CardTarget& free) { return free.clip == target.clip; });
    if (int(round.targets.size()) > nc::eaters - nc::nounsARound)
        return;
    round.withdrawAll();
    scene[nc::hand].show();
    for (int k = 1; k <= nc::fruits; ++k)
        offer(scene.child(nc::fruit, k), {.raised = false});
}

void FeedFruitsNouns::showFed(int eater, const std::string& word) const
{
    fieldAt(scene.child(nc::eater, eater).gotoAndStop(nc::Fed), nc::fedText).setText(word);
}

void FeedFruitsNouns::pickedUp(const Clip& fruit)
{
    sounds.play(pickUp);
    scene[nc::hand].hide();
    currIndex = fruit.index();
    fruit.raise();
}

/// Only the first eater eats a fruit, and says the last noun again.
Drop FeedFruitsNouns::dropped(const Clip& fruit)
{
    const Clip mouth = scene.child(nc::zone, 1);
    if (!fruit.overlaps(mouth)) {
        scene.addAt(fruit, currIndex);
        sounds.play(wrong);
        return Drop::Returned;
    }
    for (int k = 1; k <= nc::fruits; ++k)
        dragging.withdraw(scene.child(nc::fruit, k));
    swallowing.gulp(fruit, mouth.position(), {.glide = std::chrono::milliseconds{500}},
                    [this, fruit] { eaten(fruit); });
    sounds.play(packVoice(NounText));
    return Drop::Taken;
}

/// Back from eating, its card is drawn anew, and shows again the noun that it took.
void FeedFruitsNouns::eaten(const Clip& fruit)
{
    scene.addAt(fruit.hide(), currIndex);
    const Clip eating = scene.child(nc::eater, 1).gotoAndStop(nc::Eating)[nc::eating];
    fieldAt(eating, nc::eatingText).setText(NounText);
    scope.atFrame(eating, eating.frameCount(), [this] { showFed(1, fedWords[0]); });
    roundWon();
}

} // namespace zunto
