/*
 * Drives a stand by its timeline alone: two frame hooks stop it, and its methods only set it
 * playing.
 */
#include "games/puzzles/side_stand.h"

#include <cstdlib>

namespace zunto {

// A label of 9 gives resting frame 10; it is read before the jump to the last frame.
SideStand::SideStand(Scope& scope, const Clip& stand)
    : stand(stand), restingFrame(std::atoi(std::string{stand.label()}.c_str()) + 1)
{
    restingStop = scope.atFrame(stand, restingFrame, [stand] { stand.stop(); });
    lastStop = scope.atFrame(stand, stand.frameCount(), [stand] { stand.stop(); });
    stand.gotoAndStop(stand.frameCount());
}

void SideStand::goAway() const
{
    if (stand.frame() <= restingFrame)
        stand.gotoAndPlay(restingFrame + 1);
}

} // namespace zunto
