#pragma once

#include "games/feeding/feast.h"

#include "games/kit/words/word_list.h"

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

/// A monster of the meal, and the foods that are its own.
struct Seat {
    const char* monster; ///< Among the foods.
    /// The clip of its moods, below the monster, whose frames then show its looks; none: the monster is the clip of
    /// its moods, and shows its look by `inMood`.
    const char* moods = nullptr;
    int wants; ///< Its foods of a round.
    /// Its look, drawn anew each round from this range; zero: the content number's.
    int firstLook = 0;
    int lastLook = 0;
    WordList words{}; ///< Its foods bear words of these, drawn without a repeat.
};

struct MealRules {
    std::span<const Mood> moods;
    /// The monsters, and the foods that belong to none: as many as `decoys`, of the looks from `firstDecoyLook` to
    /// `lastDecoyLook` but the monsters' own.
    std::span<const Seat> seats;
    int decoys = 0;
    int firstDecoyLook = 0;
    int lastDecoyLook = 0;
    /// With a look of the content number, the numbers that have one run from 1 to this; another deals nothing.
    int contentLooks = 0;
    int entering; ///< The mood of each monster at a round's start, whose clip plays from its first frame.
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
    /// The foods: the children of `holder` whose names hold `food`. Each round puts them back where they stood at the
    /// first, at the scale `foodScale`.
    const char* holder;
    const char* food;
    double foodScale;
    /// A food's picture, down this path of children from the food (none: the food itself), shows the frames of
    /// looks: `perLook` to a look, from the first. The picture's field `word`, if named, bears a word, which is
    /// spoken as the food is eaten.
    std::span<const char* const> picture;
    int perLook;
    const char* word = nullptr;
    /// A food that is picked up says the label of its picture's frame, unless that voice is being heard.
    bool namesFood = false;
};

/// Monsters that wait with their mouths open, each for the foods that are its own: it eats those, and refuses the
/// others; when every monster has eaten its fill and gone, the confetti plays.
class MonsterMeal : public Feast {
public:
    MonsterMeal(Stage& stage, const FeastRules& rules, const MealRules& meal) : Feast(stage, rules), meal(meal) {}

protected:
    struct Eater {
        Clip moods; ///< Its frames are the monster's moods.
        int wants = 0;
        int look = 0;
        int eaten = 0;
        bool gone = false;
    };
    /// Foods of one eater (or of none, for decoys), each with a frame of one of the looks, without a repeat. The food
    /// at place i among the foods bears the word at place i of `words`, if there are any.
    struct Share {
        int eater;
        std::vector<int> looks;
        int count;
        WordList words{};
    };

    /// Calls. A round: the cover and the confetti put away; the eaters seated; and the shares dealt to the foods in
    /// places drawn anew. Foods beyond the shares get none. Every food can then be picked up.
    void serve(std::vector<Eater> seated, const std::vector<Share>& shares);
    int moodOf(const Eater& eater) const { return eater.moods.frame(); }
    void setMood(Eater& eater, int mood);
    Clip moodClip(const Eater& eater, int mood) const;

    Clip pictureOf(const Clip& food) const { return clipAt(food, meal.picture); }

    /// Hooks. On every frame while the eater is in the mood, and as it enters it.
    virtual void inMood(const Eater& /*eater*/, int /*mood*/) {}
    /// By default a number without a look deals nothing, and the foods and monsters are put out of sight.
    bool setUp() override;
    /// By default the rules' seats and decoys are served, and each monster enters.
    void deal() override;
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
    std::vector<std::string> speaking; ///< The foods' names being heard.
    Clip foodsHolder;
    std::vector<Point> homes; ///< Where the foods stood at the first round.
    std::vector<std::pair<Clip, int>> owners; ///< Each food dealt this round, with its eater.
    Subscription driving;
};

} // namespace zunto
