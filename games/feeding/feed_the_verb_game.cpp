#include "games/feeding/feed_the_verb_game.h"

#include "games/feeding/contract.h"

namespace zunto {

namespace nv = feeding::nounsAndVerbs;

namespace {

constexpr std::array<Mood, 6> moods{{{nv::Waiting, "frm1"},
                                     {nv::Eating, "frm2", 1, nv::Waiting},
                                     {nv::Refusing, "frm3", 1, nv::Waiting},
                                     {nv::Full, "frm4", 1, nv::Leaving},
                                     {nv::Leaving, "down", 1, 0, true},
                                     {nv::PoppingUp, "up", 1, nv::Waiting}}};
constexpr std::array<MealCue, 1> cues{{{nv::swallowCue, "eating/EatingSwallowing1"}}};
constexpr std::array<const char*, 2> picture{nv::holder, nv::picture};
const FeastRules verbFeast{.pack = nv::pack,
                           .scene = nv::scene,
                           .measuredOn = 1,
                           .cornerBack = false,
                           .music = nv::music,
                           .instruction = nv::instruction,
                           .rounds = nv::rounds};
constexpr MealRules verbMeal{.moods = moods,
                             .waiting = nv::Waiting,
                             .eating = nv::Eating,
                             .refusing = nv::Refusing,
                             .full = nv::Full,
                             .mouth = nv::mouthArea,
                             .cues = cues,
                             .refusesOnlyWaiting = true,
                             .confetti = nv::confetti,
                             .cover = nv::cover,
                             .holder = nv::monsters,
                             .food = nv::food,
                             .foodScale = 1.5,
                             .picture = picture,
                             .perLook = nv::picturesPerLook,
                             .word = nv::word};

} // namespace

FeedTheVerbGame::FeedTheVerbGame(Stage& stage)
    : MonsterMeal(stage, verbFeast, verbMeal), NounWordsArray(nv::NounWordsArray.begin(), nv::NounWordsArray.end()),
      VerbWordArr(nv::VerbWordArr.begin(), nv::VerbWordArr.end())
{
}

/// Each monster gets a look of its five, and two foods with pictures of that look and words of its class.
void FeedTheVerbGame::deal()
{
    random.ShuffleArray(VerbWordArr);
    random.ShuffleArray(NounWordsArray);
    for (std::size_t k = 0; k < looks.size(); ++k)
        looks[k] = random.randomRange(int(k) * nv::looksEach + 1, int(k + 1) * nv::looksEach);
    const Clip monsters = scene[nv::monsters];
    serve({{monsters[nv::nounMonster], nv::perMonster}, {monsters[nv::verbMonster], nv::perMonster}},
          {{0, {looks[0]}, nv::perMonster, NounWordsArray}, {1, {looks[1]}, nv::perMonster, VerbWordArr}});
    for (Eater& eater : eaters) {
        setMood(eater, nv::PoppingUp);
        moodClip(eater, nv::PoppingUp).gotoAndPlay(1);
    }
}

/// The monster shows its look and its sign in every mood; popping up, every clip of it does.
void FeedTheVerbGame::inMood(const Eater& eater, int mood)
{
    const std::size_t k = &eater == eaters.data() ? 0 : 1;
    const Clip clip = moodClip(eater, mood);
    if (mood == nv::PoppingUp && clip.frame() < clip.frameCount() - 1) {
        for (const Clip& child : clip.children()) {
            if (!child.name().empty() && !child.isText())
                child.gotoAndStop(looks[k]);
        }
    }
    const Clip shown = clip[k == 1 ? nv::verbLook : mood == nv::PoppingUp ? nv::nounLookPopping : nv::nounLook];
    if (mood != nv::PoppingUp)
        shown.gotoAndStop(looks[k]);
    if (const Clip sign = shown.find(nv::label); sign && TextField{sign}.text() != nv::labels[k])
        TextField{sign}.setText(nv::labels[k]);
}

} // namespace zunto
