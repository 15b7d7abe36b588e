#pragma once

#include "content/movie/clip_builder.h"

/// The children with which the game kit ends a game, under the names that it looks for. Place them last.
namespace zunto::content::kit {

/// `blackScreen` and `confity`, hidden, about a point of the clip.
void placeCelebration(ClipBuilder& clip, Point centre = {});
/// `cover` and `bgameover`, hidden: the end screen of the activity templates.
void placeEndScreen(ClipBuilder& movie);

} // namespace zunto::content::kit
