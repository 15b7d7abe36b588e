#pragma once

#include "content/movie/movie_builder.h"

#include <optional>
#include <string>

/// What the movies of the chomp games have in common: a puzzle on a chopping board, and monsters behind a table.
namespace zunto::content {

/// The longer side of a picture that is put together.
inline constexpr double puzzleSide = 290;

/// A picture of a word, turned so that a slanting one stands straight and cuts into even pieces.
struct Straightened {
    const char* drawing;
    double tilt = 0;

    /// At the size of a puzzle.
    Drawing drawn() const;
};

struct ChompPuzzle {
    Drawing picture; ///< About the origin.
    std::string caption;
    int columns = 2;
    int rows = 2;
};

/// 208 high about the origin, and as wide as any screen, so that a monster can hide behind it.
Drawing chompTable();
/// A piece container, 448 high about the origin, with the pictures numbered from `firstPicture`.
Art pieceContainer(const std::vector<ChompPuzzle>& puzzles, int firstPicture = 1);
/// How the monsters of a game behave.
struct MonsterManner {
    bool beckons = true; ///< While hungry it shows the way from the plate to the mouth.
    bool brief = false; ///< It retreats soon after it is up; otherwise it outlasts the confetti that goes with it.
    bool splashesItself = false; ///< Its eating plays its own splash, which its game does not start.
    /// Its game hides the hungry clip while the food is held, so the staring eyes carry the still monster beneath.
    bool staresWhole = false;
    /// The frame labels at which its clips make their sounds; a clip whose label is empty makes none.
    struct Cues {
        std::string chew = "Sound";
        std::string burp = "Sound1";
        std::string farewell = "Sound1"; ///< Early in the retreat.
        std::string leave = "Sound"; ///< As it sinks.
        std::string slurp = "Sound";
        std::string pop;
    } cues;
    std::string mouthArea = "hitArea";
    /// The box that the clip of the monsters fills, about its origin, and how high above that each mouth stands.
    /// Otherwise the clip is the scene, and each monster stands a little to the right of its middle.
    std::optional<Rect> box;
    double mouthHeight = 0;
};
/// `Monster0` to `Monster3`, in a scene's height about the origin. Each has its own foods as frames of `eatingfruit`.
/// With one juice it has the splash `Juice2`, and with more `Juice1` onwards, one of each juice.
Art chompMonsters(const std::vector<std::vector<Drawing>>& foods, const std::vector<Colour>& juices,
                  MonsterManner manner = {});
/// The parts of that monster, as children of `clip`, standing as it would in a scene about `centre`.
void placeChompMonster(ClipBuilder& clip, int monsterNumber, const Drawing& food, Colour juice, MonsterManner manner,
                       Point centre);
/// A picture's own clip, a scene of 640 by `kit::wideScene` from its top left: its monster behind the table, and the
/// puzzle on its board, with the pieces "o1" onwards, "incompletePiece" and the whole picture "fruit".
Art chompActivity(const ChompPuzzle& puzzle, int monsterNumber, Colour juice);
/// The kitchen, the monsters behind the table, the container of the puzzles as `container`, and the confetti.
void placeChompScene(MovieBuilder& scene, std::string_view container, const Art& pieces, const Art& eaters);
/// The monster of that number about to swallow the food.
Drawing chompIcon(int monsterNumber, const Drawing& food, Colour backdrop);

} // namespace zunto::content
