#pragma once

#include "games/kit/card_rounds.h"
#include "games/kit/game.h"

#include <array>

namespace zunto {

/// Two eaters wait beside four word cards, two of them nouns. The child gives each eater a noun, which it speaks, and
/// then drags a fruit to the first eater. Three rounds, each with new words; confetti after the third.
class FeedFruitsNouns : public Game {
public:
    explicit FeedFruitsNouns(Stage& stage);

private:
    void start() override;
    void setGame1();
    void fed(const CardTarget& target, const std::string& word);
    void onFruitDown(const Clip& fruit);
    Drop onFruitUp(const Clip& fruit);
    void eaten(const Clip& fruit);
    void RestartGame();

    Clip eater(int k) const;
    Clip zone(int k) const;
    std::vector<Clip> fruits() const;

    Clip actMc;
    CardRound round;
    Dragging fruitDrag{scope};
    std::vector<std::string_view> NounWordsArray;
    std::vector<std::string_view> WrongWordsArray;
    std::vector<int> optionArr{1, 2, 3, 4};
    int hitCount = 0;
    int count = 0; ///< Fruits eaten in the visit.
    std::string NounText; ///< The noun fed last.
    std::array<std::string, 2> fedWords; ///< The noun that each eater took this round.
    int currIndex = 0; ///< The held fruit's place among its siblings before it was raised.
};

} // namespace zunto
