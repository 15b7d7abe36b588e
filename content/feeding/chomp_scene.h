#pragma once

#include "content/movie/clip_builder.h"

/// What the movies of the chomp games have in common: a puzzle on a chopping board, and monsters behind a table.
namespace zunto::content {

/// The longer side of a picture that is put together.
inline constexpr double puzzleSide = 290;

struct ChompPuzzle {
    Drawing picture; ///< About the origin.
    std::string caption;
    int columns = 2;
    int rows = 2;
};

/// 208 high about the origin, and as wide as any screen, so that a monster can hide behind it.
Drawing chompTable();
/// A piece container, 448 high about the origin, with the pictures numbered from 1.
Art pieceContainer(const std::vector<ChompPuzzle>& puzzles);
/// `Monster0` to `Monster3`, in a scene's height about the origin. Each has all the foods as frames of `eatingfruit`.
Art chompMonsters(const std::vector<Drawing>& foods, Colour juice);
/// The monster of that number about to swallow the food.
Drawing chompIcon(int monsterNumber, const Drawing& food, Colour backdrop);

} // namespace zunto::content
