/*
 * Sets up a card-sorting game on the word card game, mostly through one constant set of rules that
 * names the words, the clips and the pirate's frames. Two hooks add the chests: targetsOfRound
 * resets them with their stars and pairs each chest with its word list, and filled plays the star
 * of the chest that took the card before the base class does its own part.
 */
#include "games/puzzles/pirate_verb_game.h"

#include "games/kit/words/parts_of_speech.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles::chests;

/// "short" stands twice in the list, and is dealt at most once a round.
const std::vector<std::string_view>& adjectives()
{
    // Built on the first call and kept until the program ends, so the rules below can hold on to
    // the result. A repeated word keeps its first place: a, b, a becomes a, b.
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

// The back button keeps the host's place, and the round's victory plays on by itself.
const WordCardRules chestRules{.key = key,
                               .instruction = instruction,
                               .right = verbWordList,
                               .wrong = adjectives(),
                               .rightCount = perKind,
                               .text = [](const Clip& card) { return card.field(word); },
                               .fitted = {scene, victory},
                               .fitHeight = 1.01,
                               .cornerBack = false,
                               .victory = victory,
                               .victoryRewound = false,
                               .chime = true,
                               .confetti = confetti,
                               .celebration = {.confetti = {.sized = true, .raised = true}},
                               .cards = scene,
                               .filled = Filled::AsItIs,
                               .perRound = cards,
                               .clicks = false,
                               .silentAway = true,
                               .character = "whole/pirate",
                               .cheer = {.frame = 2, .child = right},
                               .frown = {.frame = 3, .child = wrong},
                               .wonAfterCheer = true};

} // namespace

PirateVerbGame::PirateVerbGame(Stage& stage) : WordCardGame(stage, chestRules) {}

/// A card over both chests goes into the verbs'.
std::vector<CardTarget> PirateVerbGame::targetsOfRound()
{
    const Clip whole = movie[scene];
    whole[verbChest].gotoAndStop(1);
    whole[adjectiveChest].gotoAndStop(2);
    // The stars start each round rewound and out of sight, ready for filled to play the one whose
    // chest takes a card.
    for (const char* chest : {verbChest, adjectiveChest})
        whole[chest][star].gotoAndStop(1).hide();
    return {{whole[verbChest], oneOf(verbWordList)}, {whole[adjectiveChest], oneOf(adjectiveWordList)}};
}

void PirateVerbGame::filled(const Clip& card, const CardTarget& chest, const std::string& word)
{
    // The star is an addition to the base class's handling, so the call after it has to stay.
    timelines.playAndHide(chest.clip[star]);
    WordCardGame::filled(card, chest, word);
}

} // namespace zunto
