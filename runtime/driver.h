#pragma once

#include "runtime/scope.h"
#include "runtime/screen_metrics.h"

namespace zunto {

namespace events {
/// The running item is over. The host tears its driver down before the raise returns.
inline constexpr std::string_view goBackToMainSongPage = "goBackToMainSongPage";
} // namespace events

/// The code that plays one item on its movie: a game, a song or a story. It serves once, and never calls the host.
///
/// All that it sets going belongs to its scope. It is often torn down inside one of its own callbacks, so the host
/// hands it to `Stage::retire` and does not delete it.
class Driver {
public:
    virtual ~Driver() = default;

    /// The tear-down: nothing of the driver acts afterwards. Calling it again does nothing.
    void removeAllStuff() { scope.close(); }

protected:
    Driver(Stage& stage, ScreenForm form);

    /// Raises the end event, unless it has been raised already or the driver is torn down.
    void finish();

    /// Scale to a fraction of the screen's height or width, keeping the aspect. They return the clip.
    Clip scalingheight(const Clip& clip, double fraction) const { return clip.scaleToHeight(fraction * H); }
    Clip scalingwidth(const Clip& clip, double fraction) const { return clip.scaleToWidth(fraction * W); }
    Clip placing(const Clip& clip, double x, double y) const { return clip.moveTo({x, y}); }
    /// Makes it that fraction of the screen high, with its origin in the middle of the screen.
    Clip fitCentred(const Clip& clip, double fraction) const { return scalingheight(clip, fraction).moveTo(centre()); }
    Point centre() const { return {W / 2, H / 2}; }

    Stage& stage;
    Scope scope;
    Random& random;
    /// The width and height of the screen.
    const double W;
    const double H;

private:
    Driver(Stage& stage, Size screen);

    bool finished = false;
};

} // namespace zunto
