#pragma once

#include "games/kit/words/word_list.h"
#include "games/shooting/space.h"

namespace zunto {

/// What the stars of a space game carry, and how the game is won.
struct WordStarRules {
    const char* pack;
    WordList words; ///< The stars carry them in an order shuffled for the run, which comes round again after the last.
    SpaceFlight flight;
    double starChance = 0.6; ///< That a launch sends a star rather than a stone.
    Duration period = 1250ms; ///< Between launches.
    int starsToWin = 5;
    std::span<const char* const> praise; ///< One is shown and spoken at the end.
};

/// The child steers a rocket from lane to lane, by swipes or taps, to collect the stars that carry words and to keep
/// clear of the stones. Two swipes that a hand shows come first. A star bursts into its word, which is spoken; a stone
/// blinds the rocket for a while, and it stays sooty. The last star brings the praise, and the end.
///
/// The movie holds what `SpaceGame` flies, the stars `star1` on with their word plates, the stones `stone1` on, and
/// the hand, the score and the praise of `shooting::adventures`.
class WordStars : public SpaceGame {
public:
    WordStars(Stage& stage, const WordStarRules& rules) : SpaceGame(stage, rules.pack, rules.flight), rules(rules) {}

private:
    void start() override;
    void startGame();
    void starHit(const Clip& star);
    void stoneHit(const Clip& stone);

    const WordStarRules rules;
    std::vector<std::string_view> words; ///< This run's order.
    std::size_t word_count = 0;
    int right_cnt = 0;
};

/// The longest list of sight words, on four lanes.
extern const WordStarRules sightWordStars;

} // namespace zunto
