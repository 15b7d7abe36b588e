#pragma once

#include "games/feeding/feast.h"

#include <span>

namespace zunto {

/// A monster's mood: a frame of its moods' clip, which holds a clip of the mood's own, if it is named.
struct Mood {
    int frame;
    const char* clip = "";
    int fromLast = 0; ///< Its clip has ended when it shows this many frames before its last.
    int next = 0; ///< The mood that follows it at its end; none: it lasts.
    bool leaves = false; ///< At its end the monster has gone, and is held on the clip's last frame.
};

/// A sound of the common sounds that a frame label of the eating clip calls for.
struct MealCue {
    const char* label;
    const char* sound;
};

struct MealRules {
    std::span<const Mood> moods;
    int waiting;
    int eating; ///< Followed by `full` after the last food that the monster wants, by `waiting` before.
    int refusing;
    int full;
    /// The mouth: in the clip of the waiting mood, or in the moods' clip where that mood has no clip.
    const char* mouth;
    std::span<const MealCue> cues;
    bool refusesOnlyWaiting; ///< Otherwise a monster refuses a food as long as it is hungry.
    /// The scene's confetti, measured on this frame to 1.01 H (zero: as it stands), which plays when every monster
    /// has gone. The cheer starts on its frame `cheerFrame` (zero: at once), and the round ends on the frame that
    /// lies `endsFromLast` before its last.
    const char* confetti;
    int confettiMeasuredOn = 0;
    int cheerFrame = 0;
    int endsFromLast = 0;
    const char* cover; ///< Hidden at each round start.
    double foodScale; ///< Each round puts the foods back where they stood at the first, at this scale.
};

/// Monsters that wait with their mouths open, each for the foods that are its own: it eats those, and refuses the
/// others; when every monster has eaten its fill and gone, the confetti plays.
class MonsterMeal : public Feast {
protected:
    struct Eater {
        Clip moods; ///< Its frames are the monster's moods.
        int wants = 0;
        int eaten = 0;
        bool gone = false;
    };
    /// Foods of one eater (or of none, for decoys), each with a frame drawn from `frames` without a repeat.
    struct Share {
        int eater;
        std::vector<int> frames;
        int count;
    };

    MonsterMeal(Stage& stage, const FeastRules& rules, const MealRules& meal) : Feast(stage, rules), meal(meal) {}

    /// Calls. A round: the cover and the confetti put away; the eaters seated; and the shares dealt to the foods of
    /// `holder` in places drawn anew, each foods' frame given through `dealt`. Foods beyond the shares get none.
    void serve(const Clip& holder, std::vector<Eater> seated, const std::vector<Clip>& foods,
               const std::vector<Share>& shares);
    int moodOf(const Eater& eater) const { return eater.moods.frame(); }
    void setMood(Eater& eater, int mood);
    Clip moodClip(const Eater& eater, int mood) const;

    /// Hooks. The food has its share's frame; `place` is its place among the foods.
    virtual void dealt(const Clip& food, int eater, int frame, std::size_t place);
    /// On every frame while the eater is in the mood, and as it enters it.
    virtual void inMood(const Eater& /*eater*/, int /*mood*/) {}
    /// It has gone into its eater's mouth.
    virtual void fed(const Clip& /*food*/) {}

    void pickedUp(const Clip& food) override;
    Drop dropped(const Clip& food) override;
    void interlude(Action next) override { confettiThen(std::move(next)); }
    void celebrate() override
    {
        confettiThen([this] { finish(); });
    }

    std::vector<Eater> eaters;

private:
    Eater* ownerOf(const Clip& food);
    Clip mouthOf(const Eater& eater) const;
    bool refuses(const Eater& eater) const;
    const Mood& row(int mood) const;
    void drive();
    void confettiThen(Action then);

    const MealRules& meal;
    Clip foodsHolder;
    std::vector<Point> homes; ///< Where the foods stood at the first round.
    std::vector<std::pair<Clip, int>> owners; ///< Each food dealt this round, with its eater.
    Subscription driving;
};

} // namespace zunto
