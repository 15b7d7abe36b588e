#pragma once

#include "runtime/files/location.h"
#include "runtime/scope.h"

namespace zunto {

/// A sound that belongs to a frame label.
struct Cue {
    std::string label;
    Location sound;
};

/// Waits on the timelines of clips. These are per-frame checks, so any number can watch one clip. For a frame
/// script see `Scope::atFrame`.
class Timelines {
public:
    explicit Timelines(Scope& scope) : scope(scope) {}

    /// Shows the clip and plays it from its first frame. At its last it is held, and the action runs. If it is
    /// started again before that, only the later action runs.
    Subscription playOnce(const Clip& clip, Action then = {});
    /// As `playOnce`, with the cues of every frame but the last.
    Subscription playOnce(const Clip& clip, std::vector<Cue> cues, Action then);
    /// As `playOnce`, but at the end it is hidden and rewound.
    Subscription playAndHide(const Clip& clip, Action then = {});
    Subscription playAndHide(const Clip& clip, std::vector<Cue> cues, Action then);
    /// A star burst, a splash or a puff: `playAndHide` at a point of its parent's space.
    Subscription burst(const Clip& clip, Point at, Action then = {});

    /// These act once, when the clip is seen on that frame or label, and leave its playhead alone.
    Subscription atEnd(const Clip& clip, Action action);
    Subscription atFrame(const Clip& clip, int frame, Action action);
    Subscription atLabel(const Clip& clip, std::string label, Action action);

    /// Until it is cancelled: on every tick on which the clip's frame carries a cue's label, that sound plays.
    Subscription soundCues(const Clip& clip, std::vector<Cue> cues);

private:
    /// Empties the handle of an earlier run of the clip, and gives one for this run.
    std::shared_ptr<const Clip> beginRun(const Clip& clip);

    Scope& scope;
    std::vector<std::weak_ptr<Clip>> runs;
};

} // namespace zunto
