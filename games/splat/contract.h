#pragma once

#include "games/kit/contract.h"

/// What the movies of the splat games hold for their drivers.
namespace zunto::splat {

inline constexpr const char* background = "bg";
/// The movie's own back button, which the host's replaces.
inline constexpr const char* back = "back";
inline constexpr const char* confetti = "confity";
/// The splashes, "anima1" and so on, that are played where an item is splatted and leave its blot.
inline constexpr const char* splash = "anima";
/// The items that fall, "jelly<n>" for each kind n, several of each.
inline constexpr const char* item = "jelly";

/// What every splat movie holds.
inline contract::Promises promises(int splashes, int kinds)
{
    contract::Promises promised{background, back, confetti};
    return promised.addRun(splash, 1, splashes).addRun(item, 1, kinds);
}

/// Splat the shapes: the content number picks the shape that falls.
namespace shapes {

inline constexpr const char* key = "SplatTheShapes";
inline constexpr const char* music = "Bg7";
inline constexpr const char* instruction = "splat the shapes_Voxa";
inline constexpr int splashes = 13;
/// One more than are ever in the air.
inline constexpr int ofEachKind = 6;

} // namespace shapes

} // namespace zunto::splat
