/*
 * Makes a produce game out of the splat engine and a set of rules that differ between vegetables
 * and fruits. `start` hands the items to the engine, which calls `splatted` for a pressed item and
 * `splashEnded` when a splash is over. Those two share `adder`, and the end of the game depends on
 * whether the splash or the fifth name is over first.
 */
#include "games/splat/produce_splat.h"

#include "games/kit/names.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace splat;

constexpr int splatsToWin = 5;
constexpr SplatRules turningProduce{
    .itemHeight = 0.5,
    .splashes = produce::splashes,
    .dropInterval = 1500ms,
    .bands = sameBands(0.4),
    .fall = 1.0 / 50,
    .turn = 5,
};

} // namespace

const ProduceRules veggieSplat{.key = veggies::key,
                               .music = veggies::music,
                               .instruction = veggies::instruction,
                               .topic = veggies::topic,
                               .names = veggieSplatVoices,
                               .voice = "zz_Games/{} Wenno",
                               .end = ProduceEnd::AtTheSplash};

const ProduceRules fruitCrush{.key = fruits::key,
                              .music = fruits::music,
                              .instruction = fruits::instruction,
                              .topic = fruits::topic,
                              .names = fruitCrushVoices,
                              .voice = "zz_Games/{}",
                              .end = ProduceEnd::AfterTheName};

ProduceSplat::ProduceSplat(Stage& stage, const ProduceRules& rules)
    : SplatEngine(stage, rules.key, ScreenForm::Plain, turningProduce), produce(rules)
{
}

void ProduceSplat::start()
{
    movie[back].hide();
    const std::optional<char> letter = content.letter();
    // `splatted` reads the row of the name without testing it, so nothing may fall for a number
    // outside the list.
    if (!content.within(produce.names.size()) || !letter)
        return;
    music.loop(packSound(produce.music));
    fitCentred(movie[background], 1.01);
    ending.hide(movie[confetti]);
    // Content number 3 has the letter C: its items have "Cjelly" in their names, and its splashes
    // are "Canima1" to "Canima10".
    startFalling(movie.childrenContaining(letters::copiesOf(*letter)), produce::splashesOf(*letter));
    armWiper(WipeSound::AfterASplat);
    sounds.play(packSound(produce.instruction), [this] { sounds.play(packSound(produce.topic)); });
}

void ProduceSplat::splatted(const Clip& item, Point at)
{
    if (++adder == splatsToWin)
        freeze();
    const Location name = commonSound(fmt::format(fmt::runtime(produce.voice), *content.row(produce.names)));
    if (adder != splatsToWin) {
        sounds.play(name);
    } else {
        // If the name is over before any splash has been judged, the flag is still false and this
        // does nothing.
        lastName = sounds.play(name, [this] {
            if (waitingForTheName)
                finish();
        });
    }
    sounds.play(commonSound("other sounds/Splat1"));
    anim(at, veggieTint(numberOf(item)));
    if (adder == splatsToWin)
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
}

/// The first splash that is over after the fifth splat ends the game, or waits for the fifth name to be spoken; if
/// the name is over already, the confetti ends it.
void ProduceSplat::splashEnded()
{
    // The count is tested first, so `judged` stays false until the fifth splat. The fourth splat's
    // splash counts too if it ends after that.
    if (adder < splatsToWin || std::exchange(judged, true))
        return;
    if (produce.end == ProduceEnd::AtTheSplash) {
        // `freeze` leaves the drop timer running, so the drops are ended here.
        stopDropping();
        return finish();
    }
    waitingForTheName = lastName.playing();
}

} // namespace zunto
