#pragma once

#include "games/feeding/monster_meal.h"

namespace zunto {

/// A noun monster and a verb monster pop up beside four foods that bear words, two nouns and two verbs. Each eats
/// the two of its class, the word is spoken, and the other refuses them. Full, they go; two rounds, each ending in
/// confetti.
class FeedTheVerbGame : public MonsterMeal {
public:
    using MonsterMeal::MonsterMeal;

private:
    void inMood(const Eater& eater, int mood) override;
};

} // namespace zunto
