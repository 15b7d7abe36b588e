#pragma once

#include "games/activities/twin.h"

namespace zunto {

/// The child taps pictures, which react: a right one counts, once, and a decoy, whose name holds "objwrong",
/// answers with its sound and counts nothing. A producer `src`, where the movie has one, lets one tap through at a
/// time: taking one shuts the gate, and a decoy's answer or an ended reaction opens it again, when the producer
/// plays and shows, as does `_target`. After `count` right taps, once the last tapped picture has reacted, `final`
/// plays and the game is complete.
///
/// Moving pictures, `obj<i>_INNER`, move by their own timelines; a tap stops one, and its reaction, a clip inside
/// it, plays. A decoy is named exactly "objwrong". With `selfPlaying`, a picture's reaction is its own timeline,
/// which comes back to the frame before its last once played, and a decoy stays on its frame.
template <class Frame>
class ReactionEngine : public Frame {
protected:
    template <class... FrameArguments>
    explicit ReactionEngine(bool selfPlaying, FrameArguments&&... frame)
        : Frame(std::forward<FrameArguments>(frame)...), selfPlaying(selfPlaying)
    {
    }

    /// The pictures and the rest lie in `holder`. The pass over them runs from the first right tap, or from now.
    void openMoving(const Clip& holder, int count, std::optional<Location> tapSound, std::optional<Location> decoySound,
                    bool passFromStart);
    /// On each frame of the pass, before anything else.
    virtual void beforePass() {}
    /// On each frame of the pass, after the rest.
    virtual void afterPass() {}
    /// A tap has been taken, after the tap or decoy sound.
    virtual void tapped(const Clip& /*picture*/, bool /*decoy*/) {}
    /// The last reaction has ended.
    virtual void finished() = 0;

    Clip holder;
    std::vector<Clip> takers; ///< Those that take taps.

private:
    void onTap(const Clip& child);
    void pass();
    /// Those that have played come back to the frame before their last; moving ones' reactions hold their last.
    void endReactions();
    /// The gate opens, the producer plays and shows, and so does `_target`.
    void reacted();
    Clip reactionOf(const Clip& child) const;
    bool isDecoy(const Clip& child) const;

    const bool selfPlaying;
    int numOfObjs = 0;
    int done = 0;
    bool gateOpen = true;
    bool producerOff = false;
    Clip producer;
    Clip target;
    Clip hint;
    Clip lastTapped;
    std::optional<Location> tapSound;
    std::optional<Location> decoySound;
    Subscription passing;
};

class TapMovingObjects : public ReactionEngine<Activity> {
public:
    TapMovingObjects(Stage& stage, std::string word) : ReactionEngine(false, stage, std::move(word)) {}

private:
    void start() override;
    void finished() override;
};

/// The birds' game: penguins slide by, and each right tap chimes with the penguin's voice. A praise voice, and then
/// confetti over everything.
class TapMovingObjectsAct : public ReactionEngine<Twin> {
public:
    explicit TapMovingObjectsAct(Stage& stage);

private:
    void start() override;
    void beforePass() override;
    void tapped(const Clip& picture, bool decoy) override;
    void finished() override;

    Clip startPt;
};

} // namespace zunto
