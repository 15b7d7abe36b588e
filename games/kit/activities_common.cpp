#include "games/kit/activities_common.h"

#include "games/kit/sounds.h"
#include "games/kit/timelines.h"
#include "runtime/screen_metrics.h"

namespace zunto {

void ActivitiesCommon::hide(const Clip& movie)
{
    movie["cover"].hide();
    movie["bgameover"].hide();
}

void ActivitiesCommon::playFinalAnimation(const Clip& movie, Action onFinalAnimationComplete)
{
    const Stage& stage = scope.stage();
    const auto [width, height] = displaySettings(stage.info(), stage.size(), ScreenForm::Plain);
    movie["cover"].setWidth(width).setHeight(height).moveTo({0, 0}).show();

    const Clip animation = movie["bgameover"];
    animation.gotoAndStop(1).scaleToHeight(0.3 * height).moveTo({width / 2, height / 2});
    scope.play(commonSound("y_activities/finish"));
    Timelines{scope}.playOnce(animation, std::move(onFinalAnimationComplete));
}

} // namespace zunto
