#include "games/activities/story_twins.h"

#include "games/activities/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {

namespace story = activities::story;

void TapOnStory::start()
{
    // There are two sets of sounds; any other number starts nothing.
    const auto picked = content.row(rules.sets);
    if (!picked)
        return;
    set = *picked;
    openProgress(openTwin(), 1, sound(set.tap));
}

void TapOnStory::pictureDone(const Clip& /*picture*/)
{
    sounds.play(sound(set.last));
}

void TapOnStory::allDone()
{
    scope.after(rules.endDelay, [this] {
        sounds.stopAll();
        praise();
        confetti();
    });
}

TapToProgressAnimals::TapToProgressAnimals(Stage& stage)
    : ProgressEngine(stage, TwinRules{.pack = story::animals::key,
                                      .music = TwinSound::ofPack(story::animals::music),
                                      .praise = {},
                                      .form = ScreenForm::Plain,
                                      .confetti = TwinConfetti::Content})
{
}

void TapToProgressAnimals::start()
{
    // The movie shows one animal on each of its frames.
    if (content.number() < 1 || content.number() > movie.frameCount())
        return;
    movie.gotoAndStop(content.number());
    praiseVoice = drawPraise(praiseVoices7);
    const Clip mainAct = openTwin();
    const Clip hand = mainAct[story::animals::hint].show().gotoAndPlay(1);
    openProgress(mainAct, 1, commonSound(story::animals::tap), hand);
}

void TapToProgressAnimals::pictureDone(const Clip& /*picture*/)
{
    if (const auto voice = content.row(story::animals::voices))
        sounds.play(packSound(*voice));
}

void TapToProgressAnimals::allDone()
{
    // Nothing is silenced: the music and the animal's name go on under the confetti.
    sounds.play(*praiseVoice);
    confetti();
}

} // namespace zunto
