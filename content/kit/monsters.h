#pragma once

#include "content/movie/art.h"

/// A family of friendly monsters. Each stands on its origin, about 380 high and 380 wide with its arms.
namespace zunto::content::kit {

inline constexpr int monsterKinds = 6;

/// The parts of a monster and where they go, for a game that rigs its own.
struct Monster {
    struct Eye {
        Point centre;
        double radius = 0;
    };

    Colour colour;
    Drawing body; ///< With feet, horns and cheeks; without arms, eyes and mouth.
    Drawing arm; ///< The one on our right, hanging down from its origin.
    Point shoulder; ///< Of that arm. The other is its mirror image.
    std::vector<Eye> eyes;
    Point mouth; ///< The middle of the upper lip. Wide open, the mouth is 170 across and hangs 105 below it.
};

/// Kinds count from 0 and go round. Kinds 0, 1, 4 and 5 have two eyes, kind 2 has three and kind 3 has one.
Monster monster(int kind);
Monster monster(int kind, Colour colour);

enum class MonsterMood { Rest, Hungry, Eating, Pleased, Sorry, Last = Sorry };

/// How long one chew of `Eating` lasts, in frames.
inline constexpr int chewFrames = 10;

/// A loop. On its first frame the body is at rest, so that parts laid over it fit.
Art acting(const Monster& monster, MonsterMood mood);
/// One stopped frame for each mood, in order, labelled "rest", "hungry", "eating", "pleased" and "sorry".
Art withMoods(const Monster& monster);

/// All of its eyes without their pupils, in place.
Drawing eyeWhites(const Monster& monster);
/// The pupil of an eye, to be placed at its centre. It looks straight down, so turning it makes it look about.
Drawing pupil(const Monster::Eye& eye);
/// The wide-open mouth, to be placed at `Monster::mouth`.
Drawing gapingMouth();

} // namespace zunto::content::kit
