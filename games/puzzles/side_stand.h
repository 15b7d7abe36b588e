#pragma once

#include "runtime/scope.h"

namespace zunto {

/// A stand at the edge of a dictionary's scene, on which a picture is offered. Its timeline brings it in, rests, and
/// takes it away; the label of its first frame is the number of frames before the one on which it rests.
class SideStand {
public:
    SideStand() = default;
    /// Takes a stand that shows its first frame, and leaves it gone. It is in charge for as long as it is kept.
    SideStand(Scope& scope, const Clip& stand);

    const Clip& clip() const { return stand; }
    /// Also if it is there already.
    void comeIn() const { stand.gotoAndPlay(1); }
    /// Unless it is going or gone.
    void goAway() const;

private:
    Clip stand;
    int restingFrame = 1;
    Subscription restingStop;
    Subscription lastStop;
};

} // namespace zunto
