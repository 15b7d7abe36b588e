#pragma once

#include "content/kit/mascot.h"
#include "content/kit/scenery.h"
#include "content/pack/pack.h"

#include <optional>
#include <span>

namespace zunto::content {

/// What a picture does when its card is tapped.
enum class Trick { Bounce, Somersault, Dance, Fly, Drive, Spin, Rock, Climb };

struct FlashCard {
    std::string word;
    Colour colour; ///< Of its border and of its word's ribbon.
    Art resting; ///< The picture, at most `flashCardPicture` across, about the origin.
    std::optional<Art> tickled; ///< Another look while it does its trick, if it has one.
    Trick trick;
    Art background; ///< From `cardBackground`.
    /// The label of a sound that the thing makes as its trick begins, in place of the trick's own.
    std::string cue = {};
    /// What the movie calls the card, if not by its word.
    std::string key = {};
    /// Drawn on wider paper, which leaves room below it, for a card that the deck shows larger.
    bool large = false;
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
/// standing by in that pose, if any.
ClipBuilder cardScene(const Art& scenery, const Drawing& charm,
                      std::optional<kit::MascotPose> pose = kit::MascotPose::Wave);
/// Makes the art pop up where it stands as the scenery settles.
void arriveIn(ClipBuilder& background, const Art& art, Point at);
/// From the rest frame on, each tap drops one more of the piece at one of the spots about `at`.
void dropOnTaps(ClipBuilder& background, const Drawing& piece, Point at, const std::vector<Point>& spots);

/// A piece, about 84 across, stands on the ground to the left, and each tap brings one more.
void pileOnTaps(ClipBuilder& background, const Drawing& piece);

/// Three cards held in a fan, the last in front: the heart of a deck's icon. Each picture is about 124 across.
Drawing fanOfCards(const std::vector<std::pair<Drawing, Colour>>& cards);

/// A card of a picture from the picture set.
struct PictureCard {
    std::string_view word;
    Colour colour;
    kit::Scenery place;
    Trick trick;
    std::string_view effect = {}; ///< The sound that the thing makes, if it makes one.
};

/// The cards, each on its own scene with a pile of its picture.
std::vector<FlashCard> pictureCards(Pack& pack, std::span<const PictureCard> cards,
                                    kit::MascotPose pose = kit::MascotPose::Wave);

/// A card's paper of that size, about the origin, in the colour of its border.
Drawing cardPaper(Size size, Colour colour);
/// Places the card's picture on the clip, at rest until the frame labelled "stop" and then doing its trick, with its
/// sounds, to the clip's last frame. A star burst as wide as `burst` pictures goes with the trick.
void perform(ClipBuilder& clip, Pack& pack, const FlashCard& card, double burst = 1.7);

/// How a deck of pictures is laid out, and its icon.
struct DeckLook {
    int rootFrame;
    Voices voices = Voices::Games;
    kit::MascotPose pose = kit::MascotPose::Wave;
    std::array<std::string_view, 3> icon; ///< The cards that the icon fans out, the last in front.
    Colour iconColour;
    /// Room below each card's paper, within its bounds, where a tall word label may lie.
    double roomBelow = 0;
};

/// Fills a pack with a deck of pictures, made as `pictureCards` makes them or so made and changed, and gives it its
/// item.
void placePictureDeck(Pack& pack, std::span<const PictureCard> table, const DeckLook& look);
void placePictureDeck(Pack& pack, const std::vector<FlashCard>& cards, std::span<const PictureCard> table,
                      const DeckLook& look);

/// The arrows, and the deck's music, which every deck's movie has over its cards.
void placeArrows(Pack& pack, int rootFrame);

/// Fills a pack with a deck, on that frame of its movie, and with its music and sounds.
void placeDeck(Pack& pack, int rootFrame, const std::vector<FlashCard>& cards, Voices voices = Voices::Games,
               double roomBelow = 0);

} // namespace zunto::content
