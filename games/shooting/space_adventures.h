#pragma once

#include "games/kit/lanes.h"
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
    void scalingObject();
    void tutorialUP();
    void tutorialDown();
    void handCycle(double fromY, double by);
    void stopHand();
    void onUp(int way);
    void startGame();
    void onStnTimer();
    void getNumber(const Clip& star);
    void onEnterFrame();
    void onStnHit(const Clip& entry);
    void starHit(const Clip& star);
    void stoneHit(const Clip& stone);
    void onVictoryFrame();
    /// What a press on the background and the release after it ask for: -1 a lane up, 1 a lane down, 0 nothing.
    /// A swipe goes by its travel alone, a tap by where it was pressed.
    int swipe(Point released) const;
    int gesture(Point released) const;
    /// Tests false when the rocket is between lanes, or there is no lane that way.
    bool moveRocket(int way);

    enum class Step { Up, Down, Playing };

    std::vector<double> lane_arr; ///< Heights, from the top.
    std::vector<Clip> obj_arr; ///< The stars, then the stones.
    Lanes lanes;
    std::vector<std::string_view> words; ///< This run's order.
    std::size_t word_count = 0;
    int right_cnt = 0;
    Step step = Step::Up;
    std::optional<Point> pressed; ///< On the background, until the release.
    Subscription stn_timer;
    Subscription hitTests;
    Subscription handSlide;
    Tween handTween;
};

} // namespace zunto
