#pragma once

#include "games/balloons/find_the_target.h"

namespace zunto {

/// A sound at a frame, given by its number or its label, of a clip that plays.
struct Moment {
    int frame = 0;
    const char* label = nullptr;
    Location sound;
};

/// A sound at a frame of what comes out of an egg, given by its number or its label: the pack voice of the content
/// number's row of `voices`, or the common sound of its row of `sounds`, or else the common sound `sound`.
struct Heard {
    int frame = 0;
    const char* label = nullptr;
    std::span<const std::string_view> voices = {};
    std::span<const std::string_view> sounds = {};
    const char* sound = nullptr;
};

/// What bursts out of an egg at its last crack: the egg plays on from its frame, and so many frames before its end
/// the root's child `thing`, numbered by the content number, comes out where the egg is and plays once with what is
/// `heard`; the egg hides at its end. Every child of the root whose name holds `thing` waits hidden, so high a part of
/// the screen.
struct BurstOut {
    const char* thing = nullptr;
    double height = 1;
    int beforeEnd = 0;
    std::vector<Heard> heard = {};
};

/// The rules of eggs that the child cracks open to let out what they hold.
struct EggRules {
    const char* egg = nullptr; ///< The eggs are the children of the scene whose names hold this.
    int cracks = 1; ///< So many taps open an egg: each but the last cracks it to its next frame.
    /// A common sound with which the eggs shake while they wait for a tap: every so often while any egg is whole,
    /// or, with `rattles`, at `rattleCue` of the egg's clip of that name for each tap that it waits for.
    const char* shake = nullptr;
    std::optional<Duration> shakeEvery = {};
    std::vector<const char*> rattles = {};
    const char* rattleCue = nullptr;
    /// An egg comes in playing, knocks at `knockFrame` with a common sound and waits on this label for its tap.
    const char* landsOn = nullptr;
    int knockFrame = 0;
    const char* knock = nullptr;
    const char* arrow = nullptr; ///< The scene's hint, which shows from the start.
    const char* hidden = nullptr; ///< A child of the scene that is never seen.
    /// How an egg opens, by default: it goes to the frame `opening`, on which its clip of that name plays. That clip
    /// holds `holder`, and it the `reveal` that lets the thing out.
    const char* opening = nullptr;
    const char* holder = nullptr;
    const char* reveal = nullptr;
    bool revealPlays = false; ///< The reveal plays from the crack on, and otherwise as the movie has it.
    bool letterShown = false; ///< The holder shows the content number's frame.
    /// At this label of the reveal the egg holds, and a tap, if one comes, cracks it on.
    const char* halt = nullptr;
    int voiceFrame = 0; ///< The reveal's frame on which the letter is spoken.
    /// At this label of the opening clip the reveal plays with a chime and the pack sound of the root's label.
    const char* comesOut = nullptr;
    const char* chime = nullptr;
    /// One egg, drawn among the root's children whose names hold `egg`, so high a part of the screen and at that
    /// place (its `name` unused), in place of every egg of the scene; the others stay hidden.
    std::optional<Placed> one = {};
    std::optional<BurstOut> burstsOut = {}; ///< In place of the opening.
};

/// A game of eggs that crack open to let something out: each egg is a piece of the finder that carries the target,
/// found once for each crack. It counts as found when what came out of it has played.
class Hatchery : public FindTheTarget {
public:
    Hatchery(Stage& stage, HuntRules rules, EggRules eggRules);

protected:
    /// By default the scene's eggs, whole, and the arrow; or the rules' one egg.
    void setUp() override;
    /// From now on the eggs answer the child and shake; with the rules' landing, once each has landed.
    void lay(std::vector<Clip> eggs);
    /// The last crack: the egg lets its thing out, and `done` runs when that has played. By default it opens, or it
    /// bursts as the rules' `burstsOut` has it.
    virtual void hatch(const Clip& egg, Action done);
    /// Plays a clip that came out, with its sounds, and hides it at its end; then `done`.
    void letOut(const Clip& thing, std::vector<Moment> moments, Action done);

    const EggRules eggs;

private:
    void offerEggs(std::vector<Clip> laid);
    void layOne(const Placed& at);
    void burstOut(std::size_t egg, const BurstOut& out, Action done);
    void shakeWhileWhole();
    void rattle(std::size_t egg);
    void pop(const Clip& egg, Action done) override;
    bool opened(const Clip& egg);

    std::vector<int> cracked; ///< Of each egg.
    std::vector<Subscription> watching; ///< Of each egg while it lands, and then while it opens.
    Subscription rattling;
    Subscription showing;
};

} // namespace zunto
