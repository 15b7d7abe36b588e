/*
 * Takes an item from the host's call to its end. The entry calls, `setHome` and `loadGame`, store
 * the movie and its parameters and only then call `start`, which may rely on them. An activity
 * finishes through `complete`, which puts the word and the end screen on the scope's timers and so
 * leads to `playFinalAnimation`.
 */
#include "games/kit/game.h"

#include "games/kit/activities_common.h"
#include "games/kit/words/activity_music.h"
#include "runtime/ports/system.h"

#include <utility>

namespace zunto {

GameDriver::GameDriver(Stage& stage, std::string_view pack, ScreenForm form) : Driver(stage, form), packName(pack)
{
    scope.onClose([&stage = stage] { stage.stopAllSoundsButPlayOuts(); });
}

void GameDriver::pauseWhileAway(Action handleDeactivate, Action handleActivate)
{
    if (!stage.info().armProcessor)
        return;
    // The flag stays set from the first absence on; an activation that comes before it does not
    // run the resume action.
    scope.on(events::deactivate, [this, pause = std::move(handleDeactivate)] {
        hasBeenAway = true;
        pause();
    });
    scope.on(events::activate, [this, resume = std::move(handleActivate)] {
        if (hasBeenAway)
            resume();
    });
}

Clip GameDriver::addOwnBackButton(Action onTap)
{
    const Clip button = scope.addToRoot(buttons().backLook());
    scope.onTap(button, [action = std::move(onTap)](const PointerEvent&) { action(); });
    return button;
}

void Game::setHome(Clip movieRoot, int number)
{
    movie = std::move(movieRoot);
    content = ContentKey{number};
    start();
}

Activity::Activity(Stage& stage, std::string word, ScreenForm form)
    : GameDriver(stage, "Phonics", form), phonicsStr(std::move(word))
{
}

void Activity::loadGame(Clip movieRoot, int count, std::vector<std::string> soundNames)
{
    movie = std::move(movieRoot);
    totalObjs = count;
    soundArr = std::move(soundNames);
    start();
}

void Activity::setGame(const Clip& content, double widthShare, double heightShare) const
{
    if (scalingwidth(content, widthShare).height() < H)
        scalingheight(content, heightShare);
    // The bottom edges meet and the excess goes off at the top: content 1.01 H high gets y = -0.01
    // H.
    placing(content, (W - content.width()) / 2, H - content.height());
    ActivitiesCommon::hide(movie);
}

void Activity::loopSound(WordList tunes, Duration delay)
{
    // The tune is drawn here even if it starts later, and `musicStart` keeps the pending start
    // within reach of `complete`.
    const Location tune = commonSound("y_activities/" + std::string{random.pick(tunes)});
    if (delay == 0ms)
        music.loop(tune);
    else
        musicStart = scope.after(delay, [this, tune] { music.loop(tune); });
}

void Activity::complete(Finish finish)
{
    if (std::exchange(completed, true))
        return;
    // A tune that was still to start must not start over the word.
    musicStart.cancel();
    // `silence` wins over `musicOnly`, so stopping the music alone needs `silence` set to false.
    if (finish.silence)
        sounds.stopAll();
    else if (finish.musicOnly)
        music.stop();
    buttons().hideBack();
    const Location word = packSound(phonicsStr);
    if (finish.word == 0ms)
        sounds.play(word);
    else
        scope.after(finish.word, [this, word] { sounds.play(word); });
    // Both delays count from this call: with `word` at 1000 ms and `endScreen` at 2400 ms, the
    // word has 1400 ms before `silenceAgain` cuts it off.
    scope.after(finish.endScreen, [this, silence = finish.silenceAgain] { ftnGameOver(silence); });
}

void Activity::ftnGameOver(bool silence)
{
    if (silence)
        sounds.stopAll();
    playFinalAnimation();
}

void Activity::playFinalAnimation()
{
    // Needed here too, since a template may come here without going through `complete`.
    buttons().hideBack();
    ending.endScreen(movie);
}

void Tracing::setHome(Clip movieRoot, int letterNumber)
{
    movie = std::move(movieRoot);
    content = ContentKey{letterNumber};
    start();
}

} // namespace zunto
