#pragma once

#include "games/kit/timelines.h"

#include <optional>
#include <variant>

namespace zunto {

class GameDriver;

/// What an ending does to one of its clips before it is seen.
struct Staging {
    bool sized = false; ///< Made a little higher than the screen, and centred on it.
    bool raised = false; ///< Moved above its siblings.
};

namespace ending {

// What lies under the confetti.
/// The scene as it stands. The dimmer is left alone.
struct Scene {};
/// The dimmer `blackScreen`, which stands beside the confetti, is staged and shown. It stays when the confetti is over.
struct Dimmed {
    Staging dimmer;
};
/// The dimmer is staged, and keeps the visibility that the movie gives it.
struct DimmerAsItIs {
    Staging dimmer;
};
using Ground = std::variant<Scene, Dimmed, DimmerAsItIs>;

// What is heard.
/// The burst and the cheer.
struct Cheer {};
/// Nothing: the game brings its own sounds.
struct Quiet {};
/// A sound on each frame of the burst that carries its label.
struct Cues {
    std::vector<Cue> cues;
};
using Noise = std::variant<Cheer, Quiet, Cues>;

// What follows the burst.
/// The end event.
struct End {};
/// Every sound stops, then the end event.
struct SilenceAndEnd {};
/// A celebration within the game: the action runs in place of the end event.
struct GoOn {
    Action then;
};
using After = std::variant<End, SilenceAndEnd, GoOn>;

/// What the confetti looks like when it is over.
enum class Leaves {
    Hidden, ///< Hidden, and its `victory` on its first frame.
    Rewound, ///< Shown, with its `victory` on its first frame.
    AsItStands, ///< Shown, with its `victory` on its last frame.
};

/// How the end of the burst is seen: by a check on every frame, or by a script on its last frame, which runs only
/// when the burst enters it.
enum class Watch { EachFrame, FrameScript };

} // namespace ending

/// A burst of confetti. The clip has a layout on each frame, and in each the timeline `victory`. By default it bursts
/// where the movie has it, in a random layout, from the start, with the burst and the cheer, over the scene as it
/// stands, and the end event follows.
struct Confetti {
    ending::Ground ground = ending::Scene{};
    Staging confetti;
    bool randomLayout = true; ///< Otherwise it stays on the layout that it shows.
    bool fromStart = true; ///< Otherwise `victory` goes on from the frame where it stands.
    ending::Leaves leaves = ending::Leaves::Hidden;
    ending::Noise noise = ending::Cheer{};
    ending::Watch watch = ending::Watch::EachFrame;
    ending::After after = ending::End{};
};

/// The ways in which a game ends, or celebrates and goes on. What it starts belongs to the game's scope.
class Ending {
public:
    explicit Ending(GameDriver& game) : game(game) {}

    /// Puts the confetti, and the dimmer if there is one, out of sight until the celebration.
    void hide(const Clip& confity) const;
    /// The celebration that ends most games. Started again before it is over, only the later one counts.
    void confetitycode(const Clip& confity, Confetti how = {});
    /// For confetti whose `victory` shows nothing on its first frame, as a hero's finale does: draws its layout now,
    /// stages it as `how` will and shows it there, so that what comes into sight first, such as the rays behind the
    /// hero, is painted while the game plays a finale of its own, and not all in the frame in which the celebration
    /// begins. The celebration that follows on this clip keeps that layout.
    void ready(const Clip& confity, const Confetti& how);
    /// For a celebration over a dimmed scene: stages the dimmer now as `how` will, and shows it at no opacity and
    /// untouchable, so that it is painted in the frames before the celebration rather than in the one in which it
    /// comes over the scene. The celebration on this clip gives it back its opacity and its input.
    void readyDimmer(const Clip& confity, const Confetti& how);
    /// The burst and the cheer that go with confetti, for a game that has a finale of its own.
    void cheer();
    /// The end screen of the activities: the movie's `cover` fills the screen, and its `bgameover` plays once in the
    /// middle, with a fanfare. Then the end event.
    void endScreen(const Clip& movie);

private:
    Clip stage(const Clip& clip, Staging staging) const;
    /// Takes copies, since it ends the watch that holds them.
    void confetEnter(Clip confity, Confetti how);

    GameDriver& game;
    Subscription watching; ///< Of the burst that runs; a burst started again replaces it.
    Subscription cueing;
    Clip readied; ///< Shown ahead on its first frame, in the layout that its celebration is to keep.
    /// Shown ahead unseen, with what it is to have back.
    struct Unseen {
        Clip clip;
        double alpha = 1;
        Input input{};
    };
    std::optional<Unseen> readiedDimmer;
};

} // namespace zunto
