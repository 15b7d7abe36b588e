#pragma once

#include "games/climbing/contract.h"
#include "games/climbing/hop_rounds.h"

#include <array>

namespace zunto {

/// Three weekday tiles wait on a platform in a muddled order, and the child swaps them by dragging one onto another.
/// Once they read in order the character hops along them, saying each day, and rides the platform off while the next
/// one comes in. The third ordering ends the game.
class DaysOfWeekGame : public HopRounds {
public:
    explicit DaysOfWeekGame(Stage& stage);

private:
    void setUp() override;
    void deal() override;
    void hop();
    void onward() override;
    void summit() override;

    /// The platform of the round in play, whose tiles settle, in their order, which of two a dropped tile swaps with.
    Clip level() const { return platforms[std::size_t(round % 2)]; }
    std::vector<Clip>& tiles() { return AllSlot[std::size_t(round % 2)]; }
    TextField dayOn(const Clip& tile) const { return tile[climbing::weekdays::dayBox].field(climbing::weekdays::day); }

    std::array<Clip, 2> platforms;
    std::array<std::vector<Clip>, 2> AllSlot; ///< The tiles of each platform.
    int generateNum = 0; ///< Where the first day of the ordering stands in the week.
};

} // namespace zunto
