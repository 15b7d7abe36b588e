#pragma once

#include "games/activities/progress.h"

#include <array>

namespace zunto {

/// A tap sound and what is heard when the story is over.
struct StorySounds {
    TwinSound tap;
    TwinSound last;
};

/// One picture, `obj1`, told on by taps as in the template, in a game of the animals' categories. It ends with a
/// praise voice and the confetti.
struct StoryTwinRules {
    TwinRules twin;
    /// The sounds of each set, which the content number picks: set 1 and set 2.
    std::array<StorySounds, 2> sets;
    Duration endDelay; ///< From the last frame to the praise and the confetti; every sound stops first.
};

class TapOnStory : public ProgressEngine<Twin> {
public:
    TapOnStory(Stage& stage, const StoryTwinRules& rules) : ProgressEngine(stage, rules.twin), rules(rules) {}

private:
    void start() override;
    void pictureDone(const Clip& picture) override;
    void allDone() override;

    const StoryTwinRules rules;
    StorySounds set;
};

/// The bear's story or the frog's: the content number is the frame of the movie that shows it. A hand shows where
/// to tap, the animal says its name at the end, and the confetti bursts at once over the dimmed scene.
class TapToProgressAnimals : public ProgressEngine<Twin> {
public:
    explicit TapToProgressAnimals(Stage& stage);

private:
    void start() override;
    void pictureDone(const Clip& picture) override;
    void allDone() override;

    std::optional<Location> praiseVoice; ///< Drawn when play starts.
};

} // namespace zunto
