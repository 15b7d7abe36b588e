/*
 * Deals a row of teeth, some dirty, and lets the child brush them clean to reveal a letter.
 * `start` picks the letter and `setGame` prepares the teeth, then hands them to `brushing`, which
 * reports back through `cleanedTooth` and `praiseAndCelebrate`.
 */
#include "games/spelling/monster_teeth.h"
#include "games/spelling/contract.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"

namespace zunto {

namespace teeth = spelling::teeth;
namespace {

constexpr int dirtyFrame = 1;
constexpr int cleanFrame = 3;

} // namespace

void MonsterTeeth::start()
{
    cornerBackButton();
    const auto chosen = content.letter(); // "Zed" is Z once more.
    // Without a letter for the content, neither the music nor the teeth are started.
    if (!chosen)
        return;
    letter = std::string{*chosen};
    music.loop(packSound(teeth::letter::music));
    setGame();
}

void MonsterTeeth::setGame()
{
    readyTheTeeth();
    fitCentred(movie[teeth::letter::animation].gotoAndStop(1), 1.1).hide();
    const Clip panelTarget = movie[teeth::dino][teeth::row];
    movie[teeth::confetti].hide(); // The dimmer stays as the movie has it.

    const std::vector<Clip> shuffledTeeth = shuffled(random, panelTarget.childrenContaining(teeth::letter::tooth));
    // A draw of 3 gives four dirty teeth, and a draw of 5 gives two.
    const std::size_t dirty = 7 - random.randomRange(3, 5);
    // The first `dirty` entries of the shuffled list are the dirty ones, which scatters them over
    // the row. `brushing` gets the same list and count, so the order must not change in between.
    for (std::size_t i = 0; i < shuffledTeeth.size(); ++i) {
        const TextField txt =
            shuffledTeeth[i].gotoAndStop(i < dirty ? dirtyFrame : cleanFrame).field(teeth::letter::letterField);
        txt.setText(letter).setVisible(i < dirty);
        if (i < dirty)
            shuffledTeeth[i][teeth::letter::dirt].setAlpha(1);
    }
    // The callbacks use this game's `letter`, so it has to be set before this call.
    brushing.onObjectSndComplete(
        movie, movie[teeth::dino], shuffledTeeth, dirty,
        {packSound(teeth::call), packSound(teeth::brushing), commonSound("Sfx/SfxWindChime4")}, true,
        [this](const Clip& tooth) { cleanedTooth(tooth); }, [this] { praiseAndCelebrate(); });
}

void MonsterTeeth::cleanedTooth(const Clip& tooth)
{
    tooth.field(teeth::letter::letterField).setText(letter).show();
    sounds.play(packVoice(letter));
}

void MonsterTeeth::praiseAndCelebrate()
{
    // The confetti starts along with the praise and does not wait for the voice to end.
    sounds.play(drawPraise(praiseVoices12));
    ending.confetitycode(movie[teeth::confetti], {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                                                  .confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
