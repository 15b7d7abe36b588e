#include "games/feeding/feed_the_monster.h"

#include "games/feeding/contract.h"
#include "games/kit/draws.h"
#include "games/kit/words/sight_words.h"

#include <limits>

namespace zunto {

namespace sight = feeding::sightWords;
using namespace shooting::catapult;

FeedTheMonster::FeedTheMonster(Stage& stage)
    : CatapultGame(stage, sight::pack,
                   {.screen = 1,
                    .cardHeight = 0.16,
                    .winningScore = 10 * sight::words,
                    .losingTrial = std::numeric_limits<int>::max(),
                    .placesBackButton = false,
                    .showsDimmer = false,
                    .firstFruit = 0,
                    .lastFruit = sight::lastFruit,
                    .monsterY = 0.6,
                    .slingY = 0.55,
                    .questionHeight = 0.1,
                    .questionY = {},
                    .flyingHeight = 0.1,
                    .hintEndX = 0.25,
                    .confettiScene = false,
                    .effectsFromPack = true,
                    .cardsZoomIn = false,
                    .missedCardReturns = false,
                    .hintAfterLanding = true})
{
}

void FeedTheMonster::start()
{
    cornerBackButton();
    buttons().back().show();
    begin();
    movie[sight::board].hide();
    placing(scalingheight(movie[sight::finale], 1.01), 0.5 * W, 0.5 * H).gotoAndStop(1).hide();
    const Clip title = scalingheight(movie[sight::title], 0.06);
    placing(title, 0.5 * W, -title.height());
    scope.tween(title, 1s, {.to = {.y = title.height() / 2}});
}

/// Three different words, one of them asked for, and the instruction followed by that word.
void FeedTheMonster::drawQuestion()
{
    opt_random.clear();
    for (const std::string_view word :
         shuffled(random, randomSubsetOfArray(random, sightWordList1, 0, int(sightWordList1.size()) - 1,
                                              shooting::catapult::cards)))
        opt_random.emplace_back(word);
    target = opt_random[std::size_t(random.randomRange(0, shooting::catapult::cards - 1))];
    movie[question].field(questionText).setText("Feed the word : " + target);
    talking = {sounds.play(packSound(sight::instruction), [this] { talking.push_back(sounds.play(rightVoice())); })};
}

/// The voices are named after the words exactly as the list spells them.
Location FeedTheMonster::rightVoice() const
{
    return packSound(target);
}

/// The word is spoken, cutting short the instruction and whatever word was heard before.
void FeedTheMonster::pickedUp(const Clip& card)
{
    for (const Channel& it : talking)
        it.stop();
    talking = {sounds.play(packSound(card.field(cardText).text()))};
}

/// The monster cheers on one of its frames, with the sound of that frame, and then rests again.
void FeedTheMonster::eaten()
{
    const int cheer = random.randomRange(0, int(sight::cheers.size()) - 1);
    const Clip winning = movie[monster].gotoAndStop(sight::firstCheer + cheer)[win].play();
    sounds.play(packSound(sight::cheers[std::size_t(cheer)]));
    timelines.atEnd(winning, [this, winning] {
        winning.stop();
        if (scorept < 10 * sight::words)
            return nextQuestion();
        movie[monster].gotoAndStop(1);
        levelClear();
    });
}

void FeedTheMonster::levelClear()
{
    const Clip finale = movie[sight::finale].raise();
    sounds.play(packSound("Cheerkids1"));
    timelines.playAndHide(finale, [this] { finish(); });
}

} // namespace zunto
