#pragma once

#include "content/movie/clip_builder.h"

/// A fishing trip: the sea, Zunto's boat with rod, line and hook, the fish that carry words, and the boat's moments.
namespace zunto::content {

inline constexpr int fishLooks = 4;

/// How one fishing game's movie differs from the other's.
struct FishingLooks {
    bool tails = false; ///< Each fish has its `tail` apart from its `body`.
    Point lineFromTip{}; ///< From the rod's very tip to `pnt1`, where the game starts the line.
};

enum class Prompt { None, OnASign, Unseen };

/// A wide sea, 640 high about its origin, with the water line where the boat floats. `question` is the prompt's
/// field in `ques`, on a sign at the top or with nothing around it.
Art sea(Prompt prompt);
/// The boat at rest, with its origin on the water line at its bow: `pnt1` at the rod's tip, `pnt2` the hook, which
/// shows the empty hook (with its glinting `hook`) and then each look of fish hanging from it.
Art boat(const FishingLooks& looks);
/// A fish facing right, with `body`, maybe `tail`, and the field `txt`; one frame for each look.
Art fish(const FishingLooks& looks);
/// The boat's moments: the boat at rest, as `idle` with its `pnt2`; on frame 2 `aan` with the pull `aniMonster`
/// from frame 7; on frame 4 the cheer, whose first child sounds "boing" on its landings; on frame 6 the tears `cry`.
Art animatedBoat(const FishingLooks& looks);
/// A gentle flash over the screen for a wrong catch, played once.
Art wrongFlash();
/// Zunto is sad, and `replaybtn` offers another go.
Art loseScreen();
/// A banner with the instruction on it.
Art instructionPanel(std::string_view text);
/// Stars that burst over the screen, played once.
Art starShower();
/// Confetti with Zunto cheering, played once.
Art fishingFinale();

} // namespace zunto::content
