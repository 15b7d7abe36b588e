#include "games/feeding/feed_the_verb_game.h"

#include "games/feeding/contract.h"
#include "games/kit/draws.h"
#include "games/kit/words/praise.h"

#include <numeric>

namespace zunto {

namespace nv = feeding::nounsAndVerbs;

namespace {

constexpr std::string_view waiting = nv::stateClips[nv::Waiting - 1];
constexpr std::string_view eatingState = nv::stateClips[nv::Eating - 1];
constexpr std::string_view refusing = nv::stateClips[nv::Refusing - 1];
constexpr std::string_view full = nv::stateClips[nv::Full - 1];
constexpr std::string_view leaving = nv::stateClips[nv::Leaving - 1];
constexpr std::string_view poppingUp = nv::stateClips[nv::PoppingUp - 1];

/// Whether a state's clip has come to its end: the frame before its last.
bool ended(const Clip& state)
{
    return state.frame() == state.frameCount() - 1;
}

Clip pictureOf(const Clip& food)
{
    return food[nv::holder][nv::picture];
}

} // namespace

FeedTheVerbGame::FeedTheVerbGame(Stage& stage)
    : Game(stage, nv::pack), NounWordsArray(nv::NounWordsArray.begin(), nv::NounWordsArray.end()),
      VerbWordArr(nv::VerbWordArr.begin(), nv::VerbWordArr.end())
{
}

void FeedTheVerbGame::start()
{
    bg = movie[nv::scene].gotoAndStop(1);
    placing(scalingheight(bg, 1.1), W / 2, H / 2);
    bg.gotoAndStop(2);
    monsters = bg[nv::monsters];
    eaters[0] = {.clip = monsters[nv::nounMonster],
                 .look = nv::nounLook,
                 .popLook = nv::nounLookPopping,
                 .label = nv::labels[0]};
    eaters[1] = {
        .clip = monsters[nv::verbMonster], .look = nv::verbLook, .popLook = nv::verbLook, .label = nv::labels[1]};
    music.loop(packSound(nv::music));
    sounds.play(packSound(nv::instruction));
    startGame();
}

void FeedTheVerbGame::startGame()
{
    bg[nv::cover].hide();
    monLastAnimComplete = 0;
    bg[nv::confetti].gotoAndStop(1).hide();
    mcArray = monsters.childrenContaining(nv::food);
    for (const Clip& food : mcArray) {
        food.gotoAndStop(1)[nv::holder].gotoAndStop(1);
        posArr.push_back(food.position());
    }
    // The places of the first round, dealt out again.
    for (std::size_t j = 0; j < mcArray.size(); ++j)
        mcArray[j].show().setScale(1.5).moveTo(posArr[j]);
    random.ShuffleArray(VerbWordArr);
    random.ShuffleArray(NounWordsArray);

    for (std::size_t k = 0; k < eaters.size(); ++k) {
        Eater& eater = eaters[k];
        eater.eaten = 0;
        eater.frames.clear();
        eater.number = random.randomRange(int(k) * nv::looksEach + 1, int(k + 1) * nv::looksEach);
        eater.clip.gotoAndStop(nv::PoppingUp);
        const Clip up = state(eater, poppingUp);
        if (const Clip sign = up[eater.popLook].find(nv::label))
            TextField{sign}.setText(std::string{eater.label});
        up.gotoAndStop(1)[eater.popLook].gotoAndStop(eater.number);
    }

    // Two foods of each monster in places drawn anew, each with another picture of the monster's look. A food
    // beyond the four gets neither word nor picture.
    std::vector<std::size_t> owners;
    for (std::size_t i = 0; i < std::min<std::size_t>(mcArray.size(), nv::foods); ++i)
        owners.push_back(i % eaters.size());
    random.ShuffleArray(owners);
    owners.resize(mcArray.size(), eaters.size());
    for (std::size_t k = 0; k < eaters.size(); ++k) {
        std::vector<int> block(nv::picturesPerLook);
        std::iota(block.begin(), block.end(), nv::picturesPerLook * (eaters[k].number - 1) + 1);
        block = shuffled(random, block);
        const WordList words = k == 0 ? WordList{NounWordsArray} : WordList{VerbWordArr};
        for (std::size_t i = 0; i < mcArray.size(); ++i) {
            if (owners[i] != k)
                continue;
            const int frame = block[eaters[k].frames.size()];
            eaters[k].frames.push_back(frame);
            pictureOf(mcArray[i]).gotoAndStop(frame).field(nv::word).setText(std::string{words[i]});
        }
    }
    for (const Clip& food : mcArray)
        dragging.offer(food, {.onPickUp = [this](const Clip& held) { startFruitDrag(held); },
                              .judge = [this](const Clip& held) { return fn_stopDrag(held); },
                              .centred = true});

    if (!driving.active())
        driving = scope.eachFrame([this] { onEnterFrame(); });
    for (const Eater& eater : eaters)
        state(eater, poppingUp).gotoAndPlay(1);
}

FeedTheVerbGame::Eater& FeedTheVerbGame::ownerOf(const Clip& food)
{
    const int frame = pictureOf(food).frame();
    return std::ranges::find(eaters[0].frames, frame) != eaters[0].frames.end() ? eaters[0] : eaters[1];
}

void FeedTheVerbGame::showLook(const Eater& eater, std::string_view name) const
{
    const Clip look = state(eater, name)[name == poppingUp ? eater.popLook : eater.look].gotoAndStop(eater.number);
    if (const Clip sign = look.find(nv::label); sign && TextField{sign}.text() != eater.label)
        TextField{sign}.setText(std::string{eater.label});
}

Clip FeedTheVerbGame::mouth(const Eater& eater) const
{
    return state(eater, waiting)[nv::mouthArea];
}

void FeedTheVerbGame::startFruitDrag(const Clip& food)
{
    Eater& eater = ownerOf(food);
    eater.clip.gotoAndStop(nv::Waiting);
    showLook(eater, waiting);
}

Drop FeedTheVerbGame::fn_stopDrag(const Clip& food)
{
    Eater& own = ownerOf(food);
    if (own.clip.frame() == nv::Waiting && food.overlaps(mouth(own))) {
        ++own.eaten;
        swallowing.swallow(monsters, food, mouth(own));
        sounds.play(packVoice(pictureOf(food).field(nv::word).text()));
        own.clip.gotoAndStop(nv::Eating);
        return Drop::Taken;
    }
    for (Eater& eater : eaters) {
        if (eater.clip.frame() == nv::Waiting && food.overlaps(mouth(eater))) {
            sounds.play(commonSound("emotions/UhohLady1"));
            eater.clip.gotoAndStop(nv::Refusing);
            showLook(eater, refusing);
        }
    }
    return Drop::Returned;
}

void FeedTheVerbGame::onEnterFrame()
{
    for (Eater& eater : eaters)
        drive(eater);
}

/// The states follow one another, each at the end of its clip. Each test sees what an earlier one has just set.
void FeedTheVerbGame::drive(Eater& eater)
{
    const Clip& monster = eater.clip;
    if (monster.frame() == nv::Waiting)
        showLook(eater, waiting);
    if (monster.frame() == nv::PoppingUp) {
        const Clip up = state(eater, poppingUp);
        if (!ended(up)) {
            for (const Clip& child : up.children()) {
                if (!child.name().empty() && !child.isText())
                    child.gotoAndStop(eater.number);
            }
        } else {
            monster.gotoAndStop(nv::Waiting);
            showLook(eater, waiting);
        }
    }
    if (monster.frame() == nv::Eating) {
        const Clip eating = state(eater, eatingState);
        if (eating.label() == nv::swallowCue)
            sounds.play(commonSound("eating/EatingSwallowing1"));
        showLook(eater, eatingState);
        if (ended(eating)) {
            monster.gotoAndStop(eater.eaten >= nv::perMonster ? nv::Full : nv::Waiting);
            swallowing.free(monsters);
        }
    }
    if (monster.frame() == nv::Full) {
        showLook(eater, full);
        if (ended(state(eater, full))) {
            monster.gotoAndStop(nv::Leaving);
            showLook(eater, leaving);
        }
    }
    if (monster.frame() == nv::Refusing) {
        showLook(eater, refusing);
        if (ended(state(eater, refusing))) {
            monster.gotoAndStop(nv::Waiting);
            showLook(eater, waiting);
        }
    }
    if (monster.frame() == nv::Leaving) {
        const Clip down = state(eater, leaving);
        if (ended(down)) {
            down.gotoAndStop(down.frameCount());
            if (++monLastAnimComplete == int(eaters.size()))
                roundEnd();
        }
    }
}

void FeedTheVerbGame::roundEnd()
{
    ++gameCount;
    sounds.play(drawPraise(rewArr));
    const Clip confetti = bg[nv::confetti];
    confetti.show().gotoAndPlay(1);
    timelines.atFrame(confetti, confetti.frameCount(), [this] { EndGameOver(); });
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    sounds.play(commonSound("emotions/Cheerkids1"));
    driving.cancel();
}

void FeedTheVerbGame::EndGameOver()
{
    bg[nv::confetti].gotoAndStop(1).hide();
    if (gameCount < nv::rounds) {
        startGame();
        return;
    }
    finish();
}

} // namespace zunto
