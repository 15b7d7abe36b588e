#include "games/puzzles/noun_target_game.h"

#include "games/kit/words/parts_of_speech.h"

namespace zunto {
namespace {

using namespace puzzles::nounTargets;

const WordCardRules snowmanRules{snowman, snowmanInstruction, nounWordList, WrongWordsArray, nouns};
const WordCardRules astronautRules{
    astronaut, astronautInstruction, nounWordList, WrongWordsArray, nouns, false, [](const Clip& card) {
        return card[inner].field(puzzles::cardGames::text);
    }};

} // namespace

SnowManNounGame::SnowManNounGame(Stage& stage) : NounTargetGame(stage, snowmanRules) {}
SpaceAstronautNoun::SpaceAstronautNoun(Stage& stage) : NounTargetGame(stage, astronautRules) {}

Clip NounTargetGame::scene() const
{
    return movie[puzzles::nounTargets::scene];
}

void NounTargetGame::setUp()
{
    const Clip all = fitCentred(scene(), 1.1);
    celebrationIn = all;
    all[victory].gotoAndStop(1).hide();
    ending.hide(all[puzzles::cardGames::confetti]);
    all[puzzles::cardGames::dimmer].hide();
    all[character].gotoAndStop(1);
    if (const Clip real = all.find(extra))
        real.hide();
}

void NounTargetGame::startGame()
{
    std::vector<Clip> cards;
    round.targets.clear();
    for (const Clip& child : scene().children()) {
        if (child.name().contains(puzzles::cardGames::card)) {
            cards.push_back(child.gotoAndStop(1).show());
        } else if (child.name().contains(targetMark)) {
            child.gotoAndStop(1);
            round.targets.push_back({child, oneOf(nounWordList)});
        }
    }
    deal(cards);
    round.offer(cards);
}

void NounTargetGame::filled(const Clip&, const CardTarget& target, const std::string& word)
{
    const Clip slot = target.clip;
    slot.gotoAndStop(2).field(puzzles::cardGames::text).setText(word);
    std::erase_if(round.targets, [&](const CardTarget& each) { return each.clip == slot; });
    reactions.react(scene()[character], {.label = right, .child = right});
    if (!round.targets.empty())
        return;
    round.withdrawAll();
    if (const Clip real = scene().find(extra))
        timelines.playAndHide(real);
    roundWon(scene()[victory]);
}

void NounTargetGame::missed()
{
    reactions.react(scene()[character], {.label = wrong, .child = wrong});
}

} // namespace zunto
