#pragma once

#include "games/feeding/drawn_meal.h"

namespace zunto {

/// Twenty vegetables, one for each content number, joined by ten counted dots, named in the common voices, and fed
/// to the third monster. The potato whistles as it comes whole.
class WeLoveVeggies : public DrawnMeal {
public:
    explicit WeLoveVeggies(Stage& stage) : DrawnMeal(stage, rules) {}

private:
    static constexpr DrawnMealRules rules{.pack = feeding::veggies::pack,
                                          .music = feeding::veggies::music,
                                          .instruction = feeding::veggies::instruction,
                                          .title = feeding::veggies::titleVoice,
                                          .pictures = int(feeding::veggies::vegetables.size()),
                                          .whistling = feeding::veggies::whistling,
                                          .whistleLabel = feeding::veggies::whistleLabel};
};

} // namespace zunto
