#include "games/feeding/feed_the_verb_game.h"

#include "games/feeding/contract.h"

#include <numeric>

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
constexpr FeastRules verbFeast{.pack = nv::pack,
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
                             .foodScale = 1.5};

Clip pictureOf(const Clip& food)
{
    return food[nv::holder][nv::picture];
}

} // namespace

FeedTheVerbGame::FeedTheVerbGame(Stage& stage)
    : MonsterMeal(stage, verbFeast, verbMeal), NounWordsArray(nv::NounWordsArray.begin(), nv::NounWordsArray.end()),
      VerbWordArr(nv::VerbWordArr.begin(), nv::VerbWordArr.end())
{
}

void FeedTheVerbGame::deal()
{
    const Clip monsters = scene[nv::monsters];
    random.ShuffleArray(VerbWordArr);
    random.ShuffleArray(NounWordsArray);
    std::vector<Share> shares;
    for (std::size_t k = 0; k < looks.size(); ++k) {
        looks[k] = random.randomRange(int(k) * nv::looksEach + 1, int(k + 1) * nv::looksEach);
        std::vector<int> block(nv::picturesPerLook);
        std::iota(block.begin(), block.end(), nv::picturesPerLook * (looks[k] - 1) + 1);
        shares.push_back({int(k), block, nv::perMonster});
    }
    std::vector<Clip> foods = monsters.childrenContaining(nv::food);
    for (const Clip& food : foods)
        food.gotoAndStop(1)[nv::holder].gotoAndStop(1);
    serve(monsters, {{monsters[nv::nounMonster], nv::perMonster}, {monsters[nv::verbMonster], nv::perMonster}}, foods,
          shares);
    for (Eater& eater : eaters) {
        setMood(eater, nv::PoppingUp);
        moodClip(eater, nv::PoppingUp).gotoAndPlay(1);
    }
}

void FeedTheVerbGame::dealt(const Clip& food, int eater, int frame, std::size_t place)
{
    const WordList words = eater == 0 ? WordList{NounWordsArray} : WordList{VerbWordArr};
    pictureOf(food).gotoAndStop(frame).field(nv::word).setText(std::string{words[place]});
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
    const char* look = k == 1 ? nv::verbLook : mood == nv::PoppingUp ? nv::nounLookPopping : nv::nounLook;
    const Clip shown = clip[look];
    if (mood != nv::PoppingUp)
        shown.gotoAndStop(looks[k]);
    if (const Clip sign = shown.find(nv::label); sign && TextField{sign}.text() != nv::labels[k])
        TextField{sign}.setText(nv::labels[k]);
}

void FeedTheVerbGame::fed(const Clip& food)
{
    sounds.play(packVoice(pictureOf(food).field(nv::word).text()));
}

} // namespace zunto
