#pragma once

#include "content/kit/mascot.h"
#include "content/pack/pack.h"

namespace zunto::content {

/// What a picture does when its card is tapped.
enum class Trick { Bounce, Somersault, Dance, Fly, Drive, Spin };

struct FlashCard {
    std::string word;
    Colour colour; ///< Of its border and of its word's ribbon.
    Art resting; ///< The picture, at most `flashCardPicture` across, about the origin.
    Art tickled; ///< The same while it does its trick.
    Trick trick;
    Art background; ///< From `cardBackground`.
    /// The label of a sound that the thing makes as its trick begins, in place of the trick's own.
    std::string cue = {};
    /// What the movie calls the card, if not by its word.
    std::string key = {};
};

/// Where a deck's words are recorded.
enum class Voices { Games, Vocals, Pack };

inline constexpr double flashCardPicture = 264;
/// A background has come in on this frame. Each tap on it shows the next, for `backgroundSteps` frames.
inline constexpr int backgroundRestFrame = 16;
inline constexpr int backgroundSteps = 3;

/// A background on which the scenery slides in, so that a little more of it is painted in each frame.
/// What is added to it must stay within the scenery.
ClipBuilder cardBackground(const Art& scenery);

/// The scenery of `cardBackground`, with a string of the charm, a picture about 42 across, over its sky, and Zunto
/// standing by.
ClipBuilder cardScene(const Art& scenery, const Drawing& charm, kit::MascotPose pose = kit::MascotPose::Wave);
/// Makes the art pop up where it stands as the scenery settles.
void arriveIn(ClipBuilder& background, const Art& art, Point at);
/// From the rest frame on, each tap drops one more of the piece at one of the spots about `at`.
void dropOnTaps(ClipBuilder& background, const Drawing& piece, Point at, const std::vector<Point>& spots);

/// A piece, about 84 across, stands on the ground to the left, and each tap brings one more.
void pileOnTaps(ClipBuilder& background, const Drawing& piece);

/// Three cards held in a fan, the last in front: the heart of a deck's icon. Each picture is about 124 across.
Drawing fanOfCards(const std::vector<std::pair<Drawing, Colour>>& cards);

/// Fills a pack with a deck, on that frame of its movie, and with its music and sounds.
void placeDeck(Pack& pack, int rootFrame, const std::vector<FlashCard>& cards, Voices voices = Voices::Games);

} // namespace zunto::content
