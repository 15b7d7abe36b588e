#include "games/puzzles/pirate_verb_game.h"

#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles::chests;

const Location uhOh = commonSound("emotions/UhohLady1");
const Location chime = commonSound("Sfx/SfxWindChime4");

/// "short" stands twice in the list, and is dealt at most once a round.
const std::vector<std::string_view>& adjectives()
{
    static const std::vector<std::string_view> each = [] {
        std::vector<std::string_view> words;
        for (const std::string_view word : adjectiveWordList) {
            if (std::ranges::find(words, word) == words.end())
                words.push_back(word);
        }
        return words;
    }();
    return each;
}

TextField wordOnCard(const Clip& card)
{
    return card.field(word);
}

} // namespace

PirateVerbGame::PirateVerbGame(Stage& stage)
    : Game(stage, key),
      round(scope,
            {.text = wordOnCard,
             .onRight = [this](const Clip&, const CardTarget& chest, const std::string& word) { right(chest, word); },
             .onMiss = [this](const Clip&, const CardTarget* chest) { wrong(chest); }})
{
}

void PirateVerbGame::start()
{
    music.loop(packSound(puzzles::chests::music));
    fitCentred(whole(), 1.01);
    cards = numberedChildren(whole(), card);
    round.targets = {{whole()[verbChest], oneOf(verbWordList)}, {whole()[adjectiveChest], oneOf(adjectiveWordList)}};
    startGame();
}

void PirateVerbGame::startGame()
{
    if (activityNo == 0)
        sounds.play(packSound(instruction));
    counter = 0;
    if (++activityNo > rounds) {
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
        return;
    }
    preCalculation();
    round.offer(cards);
}

void PirateVerbGame::preCalculation()
{
    for (const Clip& each : dealCards(random, cards, verbWordList, perKind, adjectives(), wordOnCard))
        each.show();
    whole()[verbChest].gotoAndStop(1);
    whole()[adjectiveChest].gotoAndStop(2);
    for (const char* chest : {verbChest, adjectiveChest})
        whole()[chest][star].gotoAndStop(1).hide();
    whole()[puzzles::chests::pirate].gotoAndStop(1);
}

void PirateVerbGame::right(const CardTarget& chest, const std::string& word)
{
    timelines.playAndHide(chest.clip[star]);
    sounds.play(packVoice(word));
    ++counter;
    pirate.react(whole()[puzzles::chests::pirate], {.frame = 2, .child = puzzles::chests::right},
                 [this] { onEnter(); });
}

void PirateVerbGame::wrong(const CardTarget* chest)
{
    if (!chest)
        return; // Let go away from both chests: it only goes back.
    sounds.play(uhOh);
    pirate.react(whole()[puzzles::chests::pirate], {.frame = 3, .child = puzzles::chests::wrong});
}

/// The pirate's cheer for the last card of a round is over.
void PirateVerbGame::onEnter()
{
    if (counter != std::ssize(cards))
        return;
    const Clip shown = fitCentred(movie[victory], 1.01).show();
    timelines.atEnd(shown, [this] { EndVictory(); });
    sounds.play(chime);
}

void PirateVerbGame::EndVictory()
{
    movie[victory].hide();
    startGame();
}

} // namespace zunto
