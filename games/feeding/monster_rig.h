#pragma once

#include "games/kit/dragging.h"
#include "games/kit/timelines.h"

namespace zunto {

/// The monster of a chomp game: it pops up, waits to be fed with its eyes on the finger, eats and retreats. Each of
/// these is a clip of the monster's own, and each step runs its action when it is over.
class MonsterRig {
public:
    explicit MonsterRig(Scope& scope) : scope(scope) {}

    /// Hides and rewinds all the parts of a monster.
    static void reset(const Clip& monster);
    /// Turns the monster's pupils, every child from its second upwards whose name contains "eye", towards a point
    /// in its space.
    static void lookAt(const Clip& monster, Point finger);

    /// Shows the monster that the later steps work on.
    void popUp(const Clip& monster, Action then);
    /// The monster waits with its mouth open.
    void beHungry() const;
    struct Watching {
        int pupils = 2; ///< As many eyes follow the finger as the monster has of these.
        bool turns = true; ///< The food shows its frame 2 while it is held.
    };
    /// The food can be dragged until it is dropped on the mouth, where it vanishes.
    void awaitFood(const Clip& food, Watching watching, Action then);
    /// Chews on that frame of `eatingfruit`, with that child as the splash; of the splashes `Juice1` to
    /// `Juice<splashes>`, the others are hidden. Without a splash the clip is played as it stands.
    void eat(int foodFrame, std::string_view juice, std::vector<Cue> cues, Action then, int splashes = 0);
    void retreat(std::vector<Cue> cues, Action then);

private:
    void onDownFeed(const Clip& food);
    void rotateEyes() const;
    Drop onUpFeed(const Clip& food, const Action& fed);
    void showStare(bool shown) const;

    Scope& scope;
    Dragging dragging{scope};
    Timelines timelines{scope};
    Clip curMcMonster;
    Watching watched;
    Subscription stare;
    Subscription slurping;
};

} // namespace zunto
