#pragma once

#include "games/activities/moving_objects.h"

namespace zunto {

/// Each picture comes alive when it is tapped: it says its name, plays its animation, and its labelled frames say
/// more. Decoys answer with a letter. After `totalObjs` right taps, once the last tapped picture has played, the
/// word is spoken.
class TapToPlay : public ReactionEngine<Activity> {
public:
    TapToPlay(Stage& stage, std::string word) : ReactionEngine(true, stage, std::move(word)) {}

private:
    void start() override;
    void tapped(const Clip& picture, bool decoy) override;
    void afterPass() override;
    void finished() override;
};

} // namespace zunto
