#pragma once

#include "games/kit/game.h"

namespace zunto {

/// Each picture comes alive when it is tapped: it says its name, plays its animation, and its labelled frames say
/// more. Decoys answer with a letter and count nothing. A producer `src`, where the movie has one, lets one tap
/// through at a time. After `totalObjs` right taps, once the last tapped picture has played, the word is spoken.
class TapToPlay : public Activity {
public:
    TapToPlay(Stage& stage, std::string word) : Activity(stage, std::move(word)) {}

private:
    void start() override;
    void onTap(const Clip& picture);
    void pass();
    /// Nothing takes a tap any more.
    void stopTaps();

    Clip content;
    Clip producer;
    Clip target;
    std::vector<Clip> pictures;
    Clip lastTapped;
    int done = 0;
    bool gateOpen = true;
    Subscription passing;
};

} // namespace zunto
