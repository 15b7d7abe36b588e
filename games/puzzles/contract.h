#pragma once

#include "games/kit/contract.h"

/// What the movies of the picture dictionaries hold for their driver.
namespace zunto::puzzles {

/// The picture dictionary: a scene for each frame from the second, and on it the pictures "o0" and so on, each to be
/// dragged onto its silhouette "o<n>target", which then lights up with "light<n>".
namespace dictionary {

inline constexpr const char* key = "pictureDictionary";
inline constexpr const char* music = "Rhyme 7 BG";
inline constexpr int firstScene = 2;
inline constexpr const char* scene = "ccontent";
inline constexpr const char* picture = "o";
inline constexpr const char* silhouetteMark = "target";
inline constexpr const char* light = "light";
/// The stands at either side, on which the pictures wait.
inline constexpr const char* leftStand = "lbs";
inline constexpr const char* rightStand = "rbs";
inline constexpr const char* stars = "stars";
inline constexpr const char* hand = "dragHand";
/// The end: a glow with confetti over the scene, and the badge.
inline constexpr const char* cover = "cover";
inline constexpr const char* badge = "bgameover";

inline std::string silhouetteOf(int picture)
{
    return contract::numbered(dictionary::picture, picture) + silhouetteMark;
}

/// Every scene has its first picture.
inline contract::Promises promises()
{
    contract::Promises promised{scene, cover, badge};
    promised.addBelow(scene, {leftStand, rightStand, stars, hand});
    const std::string first = contract::numbered(picture, 0);
    return promised.addBelow(scene, {first, silhouetteOf(0), contract::numbered(light, 0)});
}

} // namespace dictionary

} // namespace zunto::puzzles
