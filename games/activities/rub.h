#pragma once

#include "games/activities/twin.h"

namespace zunto {

/// How the tool looks while it is held, and after.
enum class ToolLook {
    Plays, ///< Its own animation plays while it is held, and stops where it stands at the release.
    Held, ///< Frame 2 while it is held, frame 1 at rest.
    HeldStays, ///< Frame 2 from the first press on.
};

/// What a rub game's tool does to the targets that it passes over.
struct RubRules {
    /// What a target loses of its opacity at each move under the rubbing area, however far the move went. With 0
    /// it steps one frame on instead, and stays at its last.
    double fade = 0.02;
    bool falls = true; ///< `_fall<j>` plays on when it is touched, and goes at its last frame.
    bool leavingEnds = true; ///< Moving off the picture lets go of the tool.
    ToolLook look = ToolLook::Plays;
    /// A "PS_<file>" label on the frame where a target stands names a sound of the pack, heard at each move while
    /// the tool is held, unless it is still sounding.
    bool cues = false;
};

/// The child holds a tool, `_source`, and moves it about the picture. At each move the targets `_target<j>` under
/// its rubbing area `lather` fade or step on, and when all are done the game is complete. The tool goes home at
/// every release, wherever that falls.
template <class Frame>
class RubEngine : public Frame {
protected:
    template <class... FrameArguments>
    explicit RubEngine(RubRules rules, FrameArguments&&... frame)
        : Frame(std::forward<FrameArguments>(frame)...), rules(rules)
    {
    }

    /// `picture` holds the tool, its hint and the finished picture; `holder` the targets and falls, of which there
    /// are `count`. Moves are heard on `movesOn`. Put the picture in its place first.
    void openRub(const Clip& picture, const Clip& holder, const Clip& movesOn, int count,
                 std::optional<Location> rubSound);
    /// The tool has gone and nothing listens any more: the frame ends in its own way.
    virtual void rubbed() = 0;
    /// Shows `final`, if the picture has one.
    void showFinal() const;

private:
    void onDown();
    void onMove();
    void onUp();
    void sayCues();
    void checkGameOver();
    bool done() const;

    const RubRules rules;
    Clip bg;
    Clip targets; ///< Where the targets and the falls are.
    Clip _source;
    Clip lather;
    Clip heard; ///< Where moves are heard.
    int numOfObjs = 0;
    std::optional<Location> sndBrush;
    Point home; ///< Of the tool, in the picture's space.
    bool held = false;
    Track brushing{this->scope};
    Subscription drag, moves, leaving, falling;
    std::vector<std::pair<Clip, Channel>> cueing; ///< The cues heard, last the latest.
};

/// Rubbing the tool over the picture fades its targets away; a touch sends a fall down.
class BrushThrough : public RubEngine<Activity> {
public:
    BrushThrough(Stage& stage, std::string word);

private:
    void start() override;
    void rubbed() override;
};

/// Each move of the tool over a target steps its animation on, and its labelled frames speak.
class DragToPlay : public RubEngine<Activity> {
public:
    DragToPlay(Stage& stage, std::string word);

private:
    void start() override;
    void rubbed() override;
};

/// The pig of the animals' games: six spots of mud, slow to go, its own sounds, and confetti that keeps playing.
class CleanPig : public RubEngine<Twin> {
public:
    explicit CleanPig(Stage& stage);

private:
    void start() override;
    void rubbed() override;
};

} // namespace zunto
