#pragma once

#include "content/movie/art.h"

/// Zunto, the red panda cub who keeps the child company.
namespace zunto::content::kit {

enum class MascotPose { Rest, Wave, Cheer, Think, Sing, Read, Sorry, Last = Sorry };

/// A loop. He stands on the origin, about 320 high and 290 wide with his tail; a cheer jumps 40 higher.
/// `.still()` gives a good picture of each pose.
Art mascot(MascotPose pose = MascotPose::Rest);
/// One stopped frame for each pose, in order, labelled "rest", "wave", "cheer", "think", "sing", "read" and "sorry".
Art mascotWithPoses();
/// His head alone, about 230 by 200, about the origin.
Drawing mascotHead();

} // namespace zunto::content::kit
