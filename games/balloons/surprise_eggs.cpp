#include "games/balloons/surprise_eggs.h"

#include "games/balloons/contract.h"
#include "games/balloons/find_the_target.h"
#include "games/kit/words/letters.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = balloons::eggs;

constexpr Duration shakeEvery = 2000ms;

Clip innerOf(const Clip& egg)
{
    return egg[parts::egg];
}

Clip revealOf(const Clip& egg)
{
    return innerOf(egg)[parts::letter][parts::reveal];
}

} // namespace

SurpriseEggs::SurpriseEggs(Stage& stage, Surprise surprise)
    : Game(stage, surprise == Surprise::Letter ? parts::letters::key : parts::animals::key), surprise(surprise)
{
}

void SurpriseEggs::start()
{
    if (surprise == Surprise::Letter) {
        if (!content.within(alphabetLetters.size()))
            return;
        letterNo = content.number();
    } else {
        if (content.number() < 1 || content.number() > movie.frameCount())
            return;
        cornerBackButton();
    }
    sounds.play(packSound(parts::instruction));
    if (surprise == Surprise::Animal) {
        movie.gotoAndStop(content.number());
        AnimalSndName = std::string{movie.label()};
    }
    music.loop(packSound(surprise == Surprise::Letter ? parts::letters::music : parts::animals::music));
    callSetGame();
}

void SurpriseEggs::callSetGame()
{
    field = fitCentred(movie[parts::field], 1.01);
    field[parts::arrow].setInput(Input::None).show();
    if (surprise == Surprise::Letter) {
        const Clip character = field[parts::letters::character].hide().gotoAndStop(parts::letters::idle);
        character[parts::letters::idle].play();
    }
    for (const Clip& egg : field.childrenContaining(parts::egg)) {
        egg.gotoAndStop(1);
        eggarr.push_back(egg);
        scope.onTap(egg, [this, egg] { clickegg(egg); });
    }
    if (surprise == Surprise::Animal) {
        sounds.play(commonSound("other sounds/Egg Shake"));
        scope.after(shakeEvery, [this] { shakeSoundLoop(); });
    }
    ending.hide(movie[balloons::confetti]);
    watch = scope.eachFrame([this] { finalGame(); });
}

void SurpriseEggs::shakeSoundLoop()
{
    const auto whole = [&](int k) { return field[parts::eggOf(k)].frame() == 1; };
    if (!whole(1) && !whole(2))
        return;
    sounds.play(commonSound("other sounds/Egg Shake"));
    scope.after(shakeEvery, [this] { shakeSoundLoop(); });
}

void SurpriseEggs::clickegg(const Clip& egg)
{
    Check = true;
    field[parts::arrow].hide();
    egg.gotoAndStop(parts::egg);
    if (surprise == Surprise::Letter)
        innerOf(egg).play();
    else
        innerOf(egg).gotoAndPlay(1);
    sounds.play(commonSound("other sounds/Crack1"));
    if (surprise == Surprise::Animal)
        revealOf(egg).gotoAndPlay(letterNo);
    scope.offTap(egg);
}

void SurpriseEggs::finalGame()
{
    const Clip character = surprise == Surprise::Letter ? field[parts::letters::character] : Clip{};
    if (character && character.label() == parts::letters::idle && character[parts::letters::idle].atLastFrame()) {
        character.gotoAndStop(parts::letters::idleStop)[parts::letters::idleStop].play();
        dino = true;
    }
    if (!Check)
        return;

    if (surprise == Surprise::Animal) {
        for (int k = 1; k <= parts::animals::eggs; ++k) {
            const Clip egg = field[parts::eggOf(k)];
            if (egg.label() == parts::egg && innerOf(egg).label() == parts::animals::comesOut) {
                sounds.play(commonSound("Sfx/SfxWindChime4"));
                revealOf(egg).gotoAndPlay(1);
                if (!AnimalSndName.empty())
                    sounds.play(packSound(AnimalSndName));
            }
        }
    }
    for (const Clip& egg : field.childrenContaining(parts::egg)) {
        if (egg.label() == parts::egg)
            openUp(egg);
    }
    if (character)
        lookAfterCharacter(character);

    if (std::ranges::all_of(eggarr, isOpen)) {
        watch.cancel();
        ending.confetitycode(movie[balloons::confetti],
                             {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                              .confetti = {.sized = true, .raised = true}});
    }
}

/// The rules of an egg that is opening, on each frame.
void SurpriseEggs::openUp(const Clip& egg)
{
    const Clip inner = innerOf(egg);
    if (surprise == Surprise::Letter) {
        inner[parts::letter].gotoAndStop(letterNo);
        const Clip reveal = revealOf(egg);
        if (reveal.label() == parts::letters::halt) {
            inner.stop();
            scope.onTap(egg, [this, egg] { clickegg(egg); });
        }
        if (reveal.frame() == parts::letters::voiceFrame)
            sounds.play(packSound(letterVoiceOf(content).value_or("")));
    }
    const Clip reveal = revealOf(egg);
    if (reveal.frame() == reveal.frameCount() - 1) {
        reveal.gotoAndStop(reveal.frameCount());
        inner.gotoAndStop(inner.frameCount());
    }
    if (inner.atLastFrame()) {
        inner.stop();
        scope.offTap(egg);
        if (surprise == Surprise::Letter && dino) {
            const Clip character = field[parts::letters::character];
            character.gotoAndStop(parts::letters::finale)[parts::letters::finale].play();
        }
    }
}

/// The character, who stays unseen, goes back to rest after its finale.
void SurpriseEggs::lookAfterCharacter(const Clip& character)
{
    if (character.label() == parts::letters::finale && character[parts::letters::finale].atLastFrame())
        character.gotoAndStop(parts::letters::idleStop)[parts::letters::idleStop].play();
}

bool SurpriseEggs::isOpen(const Clip& egg)
{
    return egg.frame() == 2 && revealOf(egg).atLastFrame();
}

} // namespace zunto
