#include "games/shooting/rocket_astroid_verb_game.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"

namespace zunto {
namespace {

using namespace shooting;

bool carriesVerb(const Clip& asteroid)
{
    return numberOf(asteroid) <= verbs::verbAsteroids;
}

/// Takes the mark off a noun, which flies on.
void WrongAnim(const Clip& asteroid)
{
    asteroid[verbs::wrongMark].hide();
}

} // namespace

void RocketAstroidVerbGame::start()
{
    music.loop(packSound(verbs::music));
    const double belowBanner = H - movie[question].height(); // As authored, so before the layout.
    scalingObject(0.2, {belowBanner / 2.8, H - belowBanner / 5});
    fitCentred(movie[shooting::confetti], 1.01).hide();
    scalingheight(movie[verbs::popup], 1.01);
    for (const Clip& asteroid : obj_arr) {
        const WordList words = carriesVerb(asteroid) ? WordList{verbWordList} : WordList{nounWordList};
        asteroid.field(asteroidText).setText(std::string{random.pick(words)});
    }
    playGame();
}

void RocketAstroidVerbGame::playGame()
{
    getQuestion();
    onStnTimer();
    stn_timer = scope.every(3500ms, [this] { onStnTimer(); });
}

void RocketAstroidVerbGame::getQuestion()
{
    movie[question][questionCard].field(questionText).setText("Shoot the verbs");
    sounds.play(packSound(verbs::instruction));
}

/// One launch. After the first lone verb, each noun is followed by a verb in the other lane.
void RocketAstroidVerbGame::onStnTimer()
{
    const bool verb = ++tmp_count % 2 == 1;
    t = verb ? 1 - t : random.randomRange(0, 1);
    if (!verb)
        secondOfPair = scope.after(700ms, [this] { onStnTimer(); });

    const auto asteroid =
        drawWhere(random, obj_arr, [&](const Clip& it) { return carriesVerb(it) == verb && isFree(it); });
    if (!asteroid)
        return;
    launch(*asteroid, t);
    (*asteroid)[looksOf].gotoAndStop(random.randomRange(1, looks));
    WrongAnim(*asteroid);
}

void RocketAstroidVerbGame::onClick(const Clip& asteroid)
{
    if (carriesVerb(asteroid)) {
        verbHit(asteroid);
        return;
    }
    asteroid[verbs::wrongMark].show();
    sounds.play(commonSound("Sfx/SfxComputerError3"));
    scope.after(500ms, [asteroid] { WrongAnim(asteroid); });
}

void RocketAstroidVerbGame::verbHit(const Clip& asteroid)
{
    const std::string verb = asteroid.field(asteroidText).text();
    sounds.play(commonSound("Sfx/Sfx8"));
    const bool won = hit(asteroid);
    movie[blast][prize].field(verbs::prizeText).setText(verb);
    movie[blast][looksOf].gotoAndStop(asteroid[looksOf].frame());
    sounds.play(packVoice(verb));
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    if (!won)
        return;
    stn_timer.cancel();
    secondOfPair.cancel();
    win([this] {
        sounds.play(commonVoice("wonderful_Voxa"));
        ending.cheer();
        timelines.playOnce(movie[shooting::confetti], [this] { restart(); });
    });
}

/// Puts the confetti away and ends the game.
void RocketAstroidVerbGame::restart()
{
    movie[shooting::confetti].gotoAndStop(1).hide();
    finish();
}

} // namespace zunto
