#pragma once

#include "games/kit/game.h"
#include "games/kit/lanes.h"

namespace zunto {

/// Animals hang from balloons and rise in three lanes, one a second. A press bursts the balloon: the animal's name is
/// spoken, it falls, lands and runs off. After six bursts, the next run that ends brings the confetti.
class PopAndRunAnimals : public Game {
public:
    explicit PopAndRunAnimals(Stage& stage);

private:
    void start() override;
    void sendSomeone();
    void movement();
    void charClick(const Clip& animal);
    void end();

    std::vector<Clip> CharHolder;
    std::size_t curChar = 0;
    int prevsound = 0;
    int GameOverNum = 0;
    bool ended = false;
    Lanes lanes;
    Subscription sending;
    Subscription moving;
};

} // namespace zunto
