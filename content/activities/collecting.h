#pragma once

#include "content/kit/scenery.h"
#include "content/movie/clip_builder.h"
#include "content/pack/pack.h"

#include <span>

// Pieces that the collecting activities share.
namespace zunto::content::collecting {

/// The middle of the scene in a content clip whose origin is its top left corner.
inline constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};

/// A content clip that shows the scenery, and nothing beyond it.
ClipBuilder sceneClip(kit::Scenery place);
/// Three things that have the letter's sound, and two that do not, in a scenery.
struct LetterLesson {
    kit::Scenery place;
    std::array<std::string_view, 3> words;
    std::array<std::string_view, 2> decoys;
};

/// Which of the five pictures of a lesson are decoys, and the number of the k-th right picture among the five.
inline constexpr std::array<bool, 5> decoyAt{false, true, false, true, false};
constexpr int numberOfWord(int k)
{
    return 2 * k + 1;
}

/// "<word>_obj<number>", or for a decoy "<word>_objwrong<number>". Give every picture of a movie its own number, so
/// that no name holds another.
std::string pictureName(std::string_view word, int number, bool decoy);
/// A picture adrift in a bubble, which is milky enough to set it off from any scenery.
Drawing adrift(std::string_view word);
/// At rest in its bubble on frame 1, and lifted out of it on frame 2.
Art loosePicture(std::string_view word, int beat);
/// The voices of the pictures, and the word of the item: a sentence that names the three and their letter. Gives the
/// word's name.
std::string letterWords(Pack& pack, char letter, std::span<const std::string_view> words,
                        std::span<const std::string_view> decoys);
/// The lesson's five pictures, in bubbles at those points.
void placePictures(ClipBuilder& scene, const LetterLesson& lesson, std::span<const Point, 5> spots);
/// Stars for the movie root, which burst anew each time the clip plays from its first frame, and whose size is that
/// of the burst.
Art rootBurst();
/// A tile with the capital and the small letter.
Drawing letterTile(char letter, Colour colour, double side);

} // namespace zunto::content::collecting
