#pragma once

#include "games/shooting/contract.h"
#include "games/shooting/space.h"

namespace zunto {

/// The child steers a rocket from lane to lane, by swipes or taps, to collect the stars that carry sight words and
/// to keep clear of the stones. Two swipes that a hand shows come first. The fifth star brings the praise.
class SpaceAdventures : public SpaceGame {
public:
    explicit SpaceAdventures(Stage& stage);

private:
    void start() override;
    void startGame();
    void watchHits();
    void starHit(const Clip& star);
    void stoneHit(const Clip& stone);

    std::vector<Clip> obj_arr; ///< The stars, then the stones.
    std::vector<std::string_view> words; ///< This run's order.
    std::size_t word_count = 0;
    int right_cnt = 0;
    Subscription stn_timer;
    Subscription hitTests;
};

} // namespace zunto
