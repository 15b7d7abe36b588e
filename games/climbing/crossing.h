#pragma once

#include "games/kit/contract.h"
#include "games/kit/ending.h"
#include "games/kit/game.h"

#include <functional>
#include <optional>

namespace zunto {

/// How a character hops from where he stands to the next place.
struct Hop {
    Duration time;
    int pose = 2; ///< The character's frame in the air.
    Ease ease = Ease::QuadOut;
    std::string_view sound; ///< A common sound as he sets off, if any.
    std::string_view run; ///< A timeline of the pose that plays from its start at each hop, if any.
    /// On landing the run stops on its last frame, and the run of the same name within it on its first.
    bool settles = false;
};

/// One of the character's frames, by its number or its label, and the timeline on it that plays through, if any.
struct Stance {
    int frame = 0;
    std::string_view label;
    std::string_view timeline;
};

struct CrossingRules {
    std::string_view pack;
    std::string_view music;
    std::string_view scene; ///< Fitted to the screen and centred, if the crossing has one.
    double sceneFit = 1.01;
    std::string_view character; ///< In the scene if `inScene`, otherwise in the movie.
    bool inScene = false;
    Hop hop;
    Stance fall;
    std::string_view splash; ///< The label of a fall's frame on which he hits the water.
    std::string_view splashSound;
    /// Once out of the water he hops back to where he jumped from, rather than being put there.
    bool hopsBack = false;
    Stance finale; ///< Taken at the last arrival. Once its timeline, if it has one, is over, he stands again.
    std::string_view praise; ///< A common voice as the confetti comes, if any.
    std::string_view confetti = contract::confetti; ///< Beside the character.
    /// Strips of scenery in the movie, named with this, laid side by side to scroll while `travelling`.
    std::string_view scenery;
    Confetti celebration;
};

/// A character crosses from place to place by hops, falls into the water where a place is wrong and comes out to try
/// again, and the last crossing brings the confetti. The games deal the places and judge them.
class Crossing : public Game {
protected:
    Crossing(Stage& stage, const CrossingRules& rules) : Game(stage, rules.pack), rules(rules) {}

    /// The music, the scene, the character standing and the confetti out of sight; then the game's own set-up.
    void start() override;
    virtual void setUp() = 0;

    /// One hop, to a point of his parent's space.
    void hopTo(Point to, Action landed) { hopTo(to, rules.hop, std::move(landed)); }
    void hopTo(Point to, const Hop& hop, Action landed);
    /// Hop by hop along the stops, the first by `first` if given; on each landing `landed` is told which, and may
    /// end the run there by returning false. After the last, `across`.
    void hopAlong(std::vector<Point> stops, std::function<bool(std::size_t)> landed, Action across,
                  std::optional<Hop> first = {});
    /// As `hopAlong`, saying the pack's voice for each stop as he lands on it.
    void hopSaying(std::vector<Point> stops, std::vector<std::string_view> voices, Action across,
                   std::optional<Hop> first = {});
    /// The fall plays once, with its splash, and he stands again at `back`, on his parent's space, to try again,
    /// hopping back there where the rules say so.
    /// Returns the fall, for cues of the game's own.
    Clip fall(Point back, Action out);
    /// The scenery stops, and the finale, the praise and the confetti follow.
    void celebrate();
    /// Where a clip stands, in the space of the character's parent.
    Point placeOf(const Clip& clip) const { return character.parent().fromRoot(clip.toRoot()); }
    /// He stands and rides the platform off to the left, in the time given, while the scenery goes by: the platform
    /// until a fifth of it is past the edge, he until he is half his width from it.
    void rideOff(const Clip& platform, Duration time, Action then);

    /// While the scenery scrolls.
    bool travelling = false;

    const CrossingRules rules; ///< A copy, so that the game may outlive the registry that made it.
    Clip scene;
    Clip character;

private:
    /// The strips of scenery, each at 1.01 of the screen's height, laid side by side from the left edge, each a little
    /// over the last. While `travelling` they scroll to the left by a whole number of pixels a frame, and one that
    /// has gone off the screen comes round after the last, beneath it.
    void layScenery();
    Clip take(const Stance& pose) const;
    void cheer();
    void scrollScenery();

    std::vector<Clip> strips;
    double stripSpeed = 0;
    void hopOn(std::vector<Point> stops, std::size_t at, std::function<bool(std::size_t)> landed, Action across,
               const std::optional<Hop>& first);
};

} // namespace zunto
