#pragma once

#include "games/feeding/monster_meal.h"

#include <array>

namespace zunto {

/// A noun monster and a verb monster pop up beside four foods that bear words, two nouns and two verbs. Each eats
/// the two of its class, the word is spoken, and the other refuses them. Full, they go; two rounds, each ending in
/// confetti.
class FeedTheVerbGame : public MonsterMeal {
public:
    explicit FeedTheVerbGame(Stage& stage);

private:
    void deal() override;
    void inMood(const Eater& eater, int mood) override;

    std::array<int, 2> looks{}; ///< Of the noun monster and the verb monster, this round.
    std::vector<std::string_view> NounWordsArray;
    std::vector<std::string_view> VerbWordArr;
};

} // namespace zunto
