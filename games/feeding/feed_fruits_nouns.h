#pragma once

#include "games/feeding/feast.h"
#include "games/kit/card_rounds.h"

#include <array>

namespace zunto {

/// Two eaters wait beside four word cards, two of them nouns. The child gives each eater a noun, which it speaks, and
/// then drags a fruit to the first eater. Three rounds, each with new words; confetti after the third.
class FeedFruitsNouns : public Feast {
public:
    explicit FeedFruitsNouns(Stage& stage);

private:
    void deal() override;
    void fed(const CardTarget& target, const std::string& word);
    void showFed(int eater, const std::string& word) const;
    void pickedUp(const Clip& fruit) override;
    Drop dropped(const Clip& fruit) override;
    void eaten(const Clip& fruit);

    CardRound round;
    std::vector<std::string_view> NounWordsArray;
    std::vector<std::string_view> WrongWordsArray;
    std::vector<int> optionArr{1, 2, 3, 4};
    std::array<std::string, 2> fedWords; ///< The noun that each eater took this round; the last fed is spoken again.
    std::string NounText; ///< The noun fed last.
    int currIndex = 0; ///< The held fruit's place among its siblings before it was raised.
};

} // namespace zunto
