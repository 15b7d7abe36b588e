#pragma once

#include "games/activities/twin.h"

namespace zunto {

/// Little stories told by taps. The timeline of each picture is cut into stretches by frames labelled "tap": on
/// such a frame it waits, and a tap plays it on to the next; on a frame without the label a tap steps it one frame.
/// A picture is done at its last frame.
template <class Frame>
class ProgressEngine : public Frame {
protected:
    template <class... FrameArguments>
    explicit ProgressEngine(FrameArguments&&... frame) : Frame(std::forward<FrameArguments>(frame)...)
    {
    }

    /// The pictures are `obj1` to `obj<count>` of `holder`. Each tap sounds, and hides the hint if there is one.
    void openProgress(const Clip& holder, int count, std::optional<Location> tapSound, Clip hint = {});
    /// A picture has reached its last frame.
    virtual void pictureDone(const Clip& /*picture*/) {}
    /// Every picture has.
    virtual void allDone() = 0;
    /// A tap on a "tap" frame, counted over all the pictures.
    virtual void tapStop(int /*count*/) {}

private:
    enum class State { Waiting, Playing, Done };
    struct Picture {
        Clip clip;
        State state = State::Waiting;
        Subscription watch;
    };

    void onTap(Picture& picture);
    void watching(Picture& picture);

    std::vector<Picture> pictures;
    std::optional<Location> tapSound;
    Clip hint;
    int doneCount = 0;
    int tapStops = 0;
};

/// The template: when every picture is done, the word and the end screen. The back button goes once the child
/// has made as many tap stops as the last picture has labels.
class TapToProgress : public ProgressEngine<Activity> {
public:
    TapToProgress(Stage& stage, std::string word) : ProgressEngine(stage, std::move(word)) {}

private:
    void start() override;
    void tapStop(int count) override;
    void allDone() override;

    std::size_t finalTaps = 0; ///< The labels of the last picture.
};

} // namespace zunto
