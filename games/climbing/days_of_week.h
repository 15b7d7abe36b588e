#pragma once

#include "games/climbing/contract.h"
#include "games/climbing/crossing.h"
#include "games/kit/dragging.h"

namespace zunto {

/// Three weekday tiles wait on a platform in a muddled order, and the child swaps them by dragging one onto another.
/// Once they read in order the character hops along them, saying each day, and rides the platform off while the next
/// one comes in. The third ordering ends the game.
class DaysOfWeekGame : public Crossing {
public:
    explicit DaysOfWeekGame(Stage& stage);

private:
    void setUp() override;
    void deal(const Clip& level);
    Drop OnUp(const Clip& level, const Clip& currTarget);
    bool inOrder(const Clip& level) const;
    void hop(const Clip& level);
    void NextlevelCall(const Clip& level);

    /// The tiles of a platform, in the order that settles which of two a dropped tile swaps with.
    std::vector<Clip>& tilesOf(const Clip& level) { return level == level1 ? AllSlot : AllSlot1; }
    TextField dayOn(const Clip& tile) const { return tile[climbing::weekdays::dayBox].field(climbing::weekdays::day); }

    Dragging dragging{scope};
    Clip level1;
    Clip level2;
    std::vector<Clip> AllSlot;
    std::vector<Clip> AllSlot1;
    int generateNum = 0; ///< Where the first day of the ordering stands in the week.
    int GameOverCount = 0; ///< Orderings done.
    bool arrived = true; ///< The platform in play has come to rest.
    bool ordered = false; ///< Its tiles read in order, but it has not come to rest yet.
};

} // namespace zunto
