/*
 * Plays clips and watches them through conditions given to the scope, acting when a frame, a label
 * or the end is seen. The playing methods all come down to the `playOnce` that takes cues. Its
 * runs read the clip through a shared handle, which `beginRun` empties when the same clip is
 * started again, so the older run ends without its action.
 */
#include "games/kit/timelines.h"

namespace zunto {
namespace {

void playCue(Scope& scope, const Clip& clip, const std::vector<Cue>& cues)
{
    for (const Cue& cue : cues) {
        if (clip.label() == cue.label)
            scope.play(cue.sound);
    }
}

} // namespace

Subscription Timelines::playOnce(const Clip& clip, Action then)
{
    return playOnce(clip, {}, std::move(then));
}

Subscription Timelines::playOnce(const Clip& clip, std::vector<Cue> cues, Action then)
{
    const auto run = beginRun(clip.show().gotoAndPlay(1));
    const auto over = [&scope = scope, run, cues = std::move(cues)] {
        if (!*run || run->atLastFrame())
            return true;
        playCue(scope, *run, cues);
        return false;
    };
    return scope.when(over, [run, then = std::move(then)] {
        // An emptied handle means that a later run has the clip, so this one must neither stop it
        // nor act.
        if (!*run)
            return;
        run->stop();
        if (then)
            then();
    });
}

std::shared_ptr<const Clip> Timelines::beginRun(const Clip& clip)
{
    std::erase_if(runs, [](const auto& run) { return run.expired(); });
    auto newest = std::make_shared<Clip>(clip);
    for (const auto& run : runs) {
        // The expired runs have just been erased, so `lock` gives a pointer. The new handle joins
        // the list after this loop, or it would be emptied too.
        if (const auto earlier = run.lock(); *earlier == clip)
            *earlier = {};
    }
    runs.push_back(newest);
    return newest;
}

Subscription Timelines::playAndHide(const Clip& clip, Action then)
{
    return playAndHide(clip, {}, std::move(then));
}

Subscription Timelines::playAndHide(const Clip& clip, std::vector<Cue> cues, Action then)
{
    return playOnce(clip, std::move(cues), [clip, then = std::move(then)] {
        clip.gotoAndStop(1).hide();
        if (then)
            then();
    });
}

Subscription Timelines::burst(const Clip& clip, Point at, Action then)
{
    return playAndHide(clip.moveTo(at), std::move(then));
}

Subscription Timelines::atEnd(const Clip& clip, Action action)
{
    return scope.when([clip] { return clip.atLastFrame(); }, std::move(action));
}

Subscription Timelines::atFrame(const Clip& clip, int frame, Action action)
{
    // A clip already past the frame does not match until it shows that frame again.
    return scope.when([clip, frame] { return clip.frame() == frame; }, std::move(action));
}

Subscription Timelines::atLabel(const Clip& clip, std::string label, Action action)
{
    return scope.when([clip, label = std::move(label)] { return clip.label() == label; }, std::move(action));
}

Subscription Timelines::soundCues(const Clip& clip, std::vector<Cue> cues)
{
    return scope.eachFrame([&scope = scope, clip, cues = std::move(cues)] { playCue(scope, clip, cues); });
}

} // namespace zunto
