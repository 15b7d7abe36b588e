#pragma once

#include "content/kit/scenery.h"

/// Where the host's buttons lie over a scene that is fitted by height, on the narrowest screen. On a wider one they
/// stand further out, at the same heights.
namespace zunto::content::kit {

inline constexpr Size cornerSize{98, 94}; ///< A button and its margin.
inline constexpr Rect backCorner{-narrowScene / 2, -sceneHeight / 2, cornerSize.width, cornerSize.height};
inline constexpr Rect skipCorner{narrowScene / 2 - cornerSize.width, sceneHeight / 2 - cornerSize.height,
                                 cornerSize.width, cornerSize.height};

} // namespace zunto::content::kit
