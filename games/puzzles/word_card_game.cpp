#include "games/puzzles/word_card_game.h"

#include "games/kit/words/parts_of_speech.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles;

const Location pickUp = commonSound("Sfx/Sfx pick");
const Location uhOh = commonSound("emotions/UhohLady1");
const Location chime = commonSound("Sfx/SfxWindChime4");

} // namespace

WordCardGame::WordCardGame(Stage& stage, const WordCardRules& rules)
    : Game(stage, rules.key), rules(rules),
      round(scope, {.text = rules.text,
                    .pickUp = pickUp,
                    .raise = rules.raiseParent ? [](const Clip& card) { return card.parent(); }
                                               : std::function<Clip(const Clip&)>{},
                    .onRight =
                        [this](const Clip& card, const CardTarget& target, const std::string& word) {
                            sounds.play(packVoice(word));
                            filled(card, target, word);
                        },
                    .onMiss =
                        [this](const Clip&, const CardTarget*) {
                            sounds.play(uhOh);
                            missed();
                        }})
{
}

void WordCardGame::start()
{
    cornerBackButton();
    celebrationIn = movie;
    setUp();
    sounds.play(packSound(rules.instruction));
    music.loop(packSound(cardGames::music));
    startGame();
}

void WordCardGame::deal(std::vector<Clip> cards)
{
    dealCards(random, std::move(cards), rules.right, rules.rightCount, rules.wrong, rules.text);
}

void WordCardGame::roundWon(const Clip& victory)
{
    ++GameOverNum;
    timelines.playAndHide(victory, [this] { EndVictoryAnim(); });
}

void WordCardGame::EndVictoryAnim()
{
    if (GameOverNum < cardGames::rounds) {
        nextRound();
        return;
    }
    round.withdrawAll();
    lastRound();
    ending.confetitycode(celebrationIn[cardGames::confetti],
                         {.ground = ending::Dimmed{.dimmer = {.raised = true}}, .confetti = {.raised = true}});
}

namespace {

using namespace demolition;

const std::vector<std::string_view>& cardNouns()
{
    static const std::vector<std::string_view> nouns = [] {
        std::vector<std::string_view> all(nounWordList.begin(), nounWordList.end());
        all.erase(all.begin() + firstOnBuilding, all.begin() + firstOnBuilding + onBuilding);
        return all;
    }();
    return nouns;
}

const WordCardRules demolitionRules{key, instruction, cardNouns(), WrongWordsArray, 1, true};

} // namespace

BuildingDemolitonGame::BuildingDemolitonGame(Stage& stage) : WordCardGame(stage, demolitionRules) {}

Clip BuildingDemolitonGame::building() const
{
    return movie[scene][demolition::building];
}

void BuildingDemolitonGame::setUp()
{
    const Clip all = fitCentred(movie[scene], 1.1);
    celebrationIn = all;
    ending.hide(all[cardGames::confetti]);
    all[cardGames::dimmer].hide();
    all[victory].gotoAndStop(1).hide();
}

void BuildingDemolitonGame::startGame()
{
    building().gotoAndStop(1);
    buildingNoun = nounWordList[firstOnBuilding + std::size_t(random.randomRange(0, onBuilding - 1))];
    building()[sign].field(cardGames::text).setText(std::string{buildingNoun});
    building()[target].gotoAndStop(1);
    std::vector<Clip> cards = movie[scene][palette].childrenContaining(cardGames::card);
    for (const Clip& card : cards)
        card.gotoAndStop(1).show();
    round.targets = {{building()[target], oneOf(cardNouns())}};
    deal(cards);
    round.offer(cards);
}

void BuildingDemolitonGame::filled(const Clip&, const CardTarget& target, const std::string& word)
{
    target.clip.gotoAndStop(2).field(cardGames::text).setText(word);
    building().gotoAndStop(demolished);
    const Clip falling = building()[demolished];
    falling[dropped].field(cardGames::text).setText(word);
    falling[fallen].field(cardGames::text).setText(std::string{buildingNoun});
    round.withdrawAll();
    falling.gotoAndPlay(1);
    timelines.atFrame(falling, blastFrame, [this] { sounds.play(packSound(blast)); });
    timelines.atFrame(falling, falling.frameCount() - 1, [this, falling] {
        falling.gotoAndStop(falling.frameCount());
        sounds.play(chime);
        roundWon(movie[scene][victory]);
    });
}

void BuildingDemolitonGame::nextRound()
{
    building().gotoAndStop(1);
    startGame();
}

} // namespace zunto
