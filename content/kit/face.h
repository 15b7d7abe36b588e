#pragma once

#include "content/movie/art.h"

/// Faces to put on anything. A face is 100 wide and about 60 high, with its origin between eyes and mouth.
namespace zunto::content::kit {

enum class Mood { Happy, Laughing, Surprised, Sorry, Sleepy, Singing, Thinking, Last = Thinking };

Drawing stillFace(Mood mood = Mood::Happy);
/// A face that blinks, and sings if that is its mood. Faces of different `beat` do not blink together.
Art face(Mood mood = Mood::Happy, int beat = 0);
/// The body with a living face of that width on it.
Art withFace(const Art& body, Point at, double width, Mood mood = Mood::Happy, int beat = 0);

/// The parts, each about its own origin. The eyes stand 2 * `apart` from each other.
Drawing eyes(Mood mood, double apart = 23);
Drawing mouth(Mood mood); ///< About 26 wide; it hangs from its origin.
Drawing cheek(double radius);
/// One dark eye with its lights.
Drawing glossyEye(double radius);
/// Eyes, drawn about y = 0, that shut for a moment every four seconds.
Art blinking(const Drawing& open, int beat = 0);

} // namespace zunto::content::kit
