#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/game.h"
#include "games/puzzles/contract.h"

namespace zunto {

/// What makes one of these games differ from another in its words.
struct WordCardRules {
    std::string_view key;
    std::string_view instruction;
    WordList right; ///< The words that a target takes.
    WordList wrong; ///< The others, dealt to the cards beyond the right ones.
    int rightCount;
    bool raiseParent = false; ///< Picking a card up raises what holds it, not the card among its siblings.
    CardText text = cardText; ///< Where a card shows its word.
};

/// Word cards dragged onto targets over three rounds. A card picked up clicks, a right one is spoken, any other
/// release goes back with an "uh-oh", and each round ends with its victory clip; the third ends with confetti over
/// a dimmer.
class WordCardGame : public Game {
protected:
    WordCardGame(Stage& stage, const WordCardRules& rules);

    /// Lays out the movie, before the music and the first round.
    virtual void setUp() = 0;
    virtual void startGame() = 0;
    /// The card has gone onto the target, and the card's word has been said.
    virtual void filled(const Clip& card, const CardTarget& target, const std::string& word) = 0;
    /// After the "uh-oh".
    virtual void missed() {}
    /// After the victory clip of a round but the last.
    virtual void nextRound() = 0;
    /// As the confetti of the last round begins.
    virtual void lastRound() {}

    /// Deals the words to the cards.
    void deal(std::vector<Clip> cards);
    /// Counts the round, and plays the victory clip; then the next round, or the end.
    void roundWon(const Clip& victory);
    /// The parent of the confetti and its dimmer.
    Clip celebrationIn;

    const WordCardRules& rules;
    CardRound round;
    int GameOverNum = 0;

private:
    void start() override;
    void EndVictoryAnim();
};

/// The noun demolition: the one noun among the palette's cards is dropped on the building, which falls in a cloud
/// of dust.
class BuildingDemolitonGame : public WordCardGame {
public:
    explicit BuildingDemolitonGame(Stage& stage);

private:
    void setUp() override;
    void startGame() override;
    void filled(const Clip& card, const CardTarget& target, const std::string& word) override;
    void nextRound() override;

    Clip building() const;

    std::string_view buildingNoun;
};

} // namespace zunto
