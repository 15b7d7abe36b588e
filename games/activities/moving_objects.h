#pragma once

#include "games/activities/twin.h"

namespace zunto {

/// Pictures move about by their own timelines, and the child taps the right ones: a tapped picture stops and plays
/// its reaction, a clip inside it. Decoys, "objwrong", answer with the decoy sound and count nothing. A producer
/// `src`, where the movie has one, lets one tap through at a time and plays whenever a reaction has ended, as does
/// `_target`. After `count` right taps, once the last reaction has ended, the game is complete.
template <class Frame>
class MovingObjectsEngine : public Frame {
protected:
    template <class... FrameArguments>
    explicit MovingObjectsEngine(FrameArguments&&... frame) : Frame(std::forward<FrameArguments>(frame)...)
    {
    }

    /// The pictures and the rest lie in `holder`. The pass over them runs from the first right tap, or from now.
    void openMoving(const Clip& holder, int count, std::optional<Location> tapSound, Location decoySound,
                    bool passFromStart);
    /// On each frame of the pass, before anything else.
    virtual void beforePass() {}
    /// A right tap has been taken.
    virtual void rightTap() {}
    /// The last reaction has ended.
    virtual void finished() = 0;

    Clip holder;

private:
    void onTap(const Clip& child);
    void pass();
    /// The gate opens, the producer plays and shows, and so does `_target`.
    void reacted();
    Clip reactionOf(const Clip& child) const;

    int numOfObjs = 0;
    int done = 0;
    bool gateOpen = true;
    bool producerOff = false;
    Clip producer;
    Clip target;
    Clip lastTapped;
    std::vector<Clip> rights; ///< Those that take taps and count.
    std::optional<Location> tapSound;
    Location decoySound;
    Subscription passing;
};

class TapMovingObjects : public MovingObjectsEngine<Activity> {
public:
    TapMovingObjects(Stage& stage, std::string word) : MovingObjectsEngine(stage, std::move(word)) {}

private:
    void start() override;
    void finished() override;
};

/// The birds' game: penguins slide by, and each right tap chimes with the penguin's voice. A praise voice, and then
/// confetti over everything.
class TapMovingObjectsAct : public MovingObjectsEngine<Twin> {
public:
    explicit TapMovingObjectsAct(Stage& stage);

private:
    void start() override;
    void beforePass() override;
    void rightTap() override;
    void finished() override;

    Clip startPt;
};

} // namespace zunto
