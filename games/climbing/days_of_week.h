#pragma once

#include "games/climbing/contract.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

namespace zunto {

/// Three weekday tiles wait on a platform in a muddled order, and the child swaps them by dragging one onto another.
/// Once they read in order the character hops along them, saying each day, and rides the platform off while the next
/// one comes in. The third ordering ends the game.
class DaysOfWeekGame : public Game {
public:
    explicit DaysOfWeekGame(Stage& stage) : Game(stage, climbing::weekdays::key) {}

private:
    void start() override;
    void begin();
    void deal(const Clip& level);
    Drop OnUp(const Clip& level, const Clip& currTarget);
    bool inOrder(const Clip& level) const;
    void hop(const Clip& level);
    void hopOn(const Clip& level, std::vector<double> CheckArr);
    void leave(const Clip& level);
    void NextlevelCall(const Clip& level);
    void scrollScenery();

    /// The tiles of a platform, in the order that settles which of two a dropped tile swaps with.
    std::vector<Clip>& tilesOf(const Clip& level) { return level == level1 ? AllSlot : AllSlot1; }
    TextField dayOn(const Clip& tile) const { return tile[climbing::weekdays::dayBox].field(climbing::weekdays::day); }

    Dragging dragging{scope};
    Clip player;
    Clip level1;
    Clip level2;
    std::vector<Clip> AllSlot;
    std::vector<Clip> AllSlot1;
    std::vector<Clip> BgArr;
    int generateNum = 0; ///< Where the first day of the ordering stands in the week.
    int Count = 0; ///< Hops made along the ordering.
    int GameOverCount = 0; ///< Orderings done.
    bool allowMove = false; ///< The scenery scrolls.
    bool arrived = true; ///< The platform in play has come to rest.
    bool ordered = false; ///< Its tiles read in order, but it has not come to rest yet.
    int speed2 = 0; ///< Pixels a frame.
};

} // namespace zunto
