#include "games/kit/activities_common.h"

#include "games/kit/sounds.h"
#include "games/kit/timelines.h"
#include "runtime/screen_metrics.h"

namespace zunto {
namespace {

/// Frames in which the end screen's cover is there but unseen, enough to paint one as large as the screen ahead.
constexpr int coverWaits = 8;

} // namespace

void ActivitiesCommon::hide(const Clip& movie)
{
    movie["cover"].hide();
    movie["bgameover"].hide();
}

void ActivitiesCommon::playFinalAnimation(const Clip& movie, Action onFinalAnimationComplete)
{
    const Stage& stage = scope.stage();
    const auto [width, height] = displaySettings(stage.info(), stage.size(), ScreenForm::Plain);
    // The cover fills the screen. It waits unseen for a few frames, so that it is painted ahead, a little in each,
    // rather than all in the frame in which it shows.
    const Clip cover = movie["cover"];
    const double alpha = cover.alpha();
    cover.setWidth(width).setHeight(height).moveTo({0, 0}).setAlpha(0).show();
    auto waiting = std::make_shared<Subscription>();
    auto frames = std::make_shared<int>(0);
    // This object may be gone by then; the scope is not.
    *waiting = scope.eachFrame([&scope = scope, movie, cover, alpha, height, width, waiting, frames,
                                done = std::move(onFinalAnimationComplete)]() mutable {
        if (++*frames < coverWaits)
            return;
        waiting->cancel();
        cover.setAlpha(alpha);
        const Clip animation = movie["bgameover"];
        animation.gotoAndStop(1).scaleToHeight(0.3 * height).moveTo({width / 2, height / 2});
        scope.play(commonSound("y_activities/finish"));
        Timelines{scope}.playOnce(animation, std::move(done));
    });
}

} // namespace zunto
