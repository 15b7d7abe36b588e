/*
 * Runs the falling letters on the splat engine, with the count and the end kept here. The engine
 * calls `splatted` for a pressed copy and `splashEnded` when a splash is over; `adder` links the
 * two.
 */
#include "games/splat/splat_the_alphabets.h"

#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto {
namespace {

using namespace splat;

constexpr int splatsToWin = 5;
constexpr SplatRules fallingLetters{
    .itemHeight = 0.23,
    .splashes = letters::splashes,
    .dropInterval = 1000ms,
    .bands = sameBands(1 / 2.5),
    .fall = 1.0 / 60,
    .pick = SplatPick::InTurn,
};

} // namespace

SplatTheAlphabets::SplatTheAlphabets(Stage& stage)
    : SplatEngine(stage, letters::key, ScreenForm::FullScreen, fallingLetters)
{
}

void SplatTheAlphabets::start()
{
    music.loop(packSound(letters::music));
    // A number that names no letter has the music and the instruction, and nothing falls.
    const std::optional<char> letter = setUpLetters();
    sounds.play(packSound(letters::instruction), [this, letter] {
        if (letter)
            sounds.play(packSound(letters::voiceOf(*letter)));
    });
    // The fall does not wait for the spoken instruction.
    if (letter)
        startLetters(*letter);
}

void SplatTheAlphabets::splatted(const Clip& /*item*/, Point at)
{
    if (++adder == splatsToWin)
        freeze();
    // A splat needs a fallen copy, and copies fall only if there is a letter, so the optional
    // holds one here.
    sounds.play(packSound(letters::voiceOf(*content.letter())));
    sounds.play(commonSound("other sounds/Splat1"));
    anim(at, content.row(letterSplatTints));
}

void SplatTheAlphabets::splashEnded()
{
    // Splashes still playing from earlier splats end later too; the flag lets only one of them
    // celebrate.
    if (adder < splatsToWin || celebrating)
        return;
    celebrating = true;
    celebrate();
}

} // namespace zunto
