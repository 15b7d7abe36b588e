/*
 * Drops the vegetables of the content's letter and lets a button wipe the blots. splatted counts
 * and sets sign, a tap on the button clears sign, and from the fifth splat on splashEnded ends the
 * game. start hides the button before its check, so without a letter or a voice row it stays
 * hidden and nothing falls.
 */
#include "games/splat/splat_the_veggies.h"

#include "games/kit/names.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace splat;

constexpr int splatsToWin = 5;
constexpr SplatRules turningVeggies{
    .itemHeight = 0.5,
    .splashes = veggies::splashes,
    .dropInterval = 1500ms,
    .bands = sameBands(0.4),
    .fall = 1.0 / 50,
    .turn = 5,
};

} // namespace

SplatTheVeggies::SplatTheVeggies(Stage& stage) : SplatEngine(stage, veggies::key, ScreenForm::Plain, turningVeggies) {}

void SplatTheVeggies::start()
{
    const Clip wiper = movie[back].hide();
    const std::optional<char> letter = content.letter();
    if (!content.within(veggieSplatVoices.size()) || !letter)
        return;
    music.loop(packSound(veggies::music));
    fitCentred(movie[background], 1.01);
    ending.hide(movie[confetti]);
    startFalling(movie.childrenContaining(letters::copiesOf(*letter)), veggies::splashesOf(*letter));
    // The wipe button stays above the vegetables, which are raised to just below the topmost child.
    placing(scalingheight(wiper, 0.16), W - H / 20, H / 20).raise();
    scope.onTap(wiper.show(), [this] {
        // The flag is read and cleared in one step, so a second tap with no splat between makes no
        // sound; wipe runs on every tap.
        if (std::exchange(sign, false))
            sounds.play(commonSound("Sfx/SfxSurfaceWipe1"));
        wipe();
    });
    sounds.play(packSound(veggies::instruction), [this] { sounds.play(packSound(veggies::topic)); });
}

void SplatTheVeggies::splatted(const Clip& item, Point at)
{
    // The fifth splat freezes the play before its own sounds and blot, and the confetti comes
    // after them, hence the two tests.
    if (++adder == splatsToWin)
        freeze();
    sign = true;
    sounds.play(commonSound(fmt::format("zz_Games/{} Wenno", *content.row(veggieSplatVoices))));
    sounds.play(commonSound("other sounds/Splat1"));
    anim(at, veggieTint(numberOf(item)));
    if (adder == splatsToWin)
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
}

/// The first splash that is over after the fifth splat ends the game, if the confetti has not.
void SplatTheVeggies::splashEnded()
{
    if (adder >= splatsToWin) {
        stopDropping();
        finish();
    }
}

} // namespace zunto
