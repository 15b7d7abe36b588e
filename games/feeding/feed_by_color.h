#pragma once

#include "games/feeding/monster_meal.h"

namespace zunto {

/// A monster of the content number's colour pops up beside six foods: three of its colour, which it eats, and three
/// of others, which it refuses. Each food names its colour when it is picked up. After the third the monster cheers
/// and goes, and the confetti ends the game.
class FeedByColor : public MonsterMeal {
public:
    explicit FeedByColor(Stage& stage);

private:
    bool setUp() override;
    void deal() override;
    void pickedUp(const Clip& food) override;

    std::vector<std::string_view> speaking; ///< The colours whose voices are being heard.
};

} // namespace zunto
