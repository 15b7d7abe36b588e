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
    if (!chosen)
        return;
    letter = std::string{*chosen};
    music.loop(packSound(teeth::letter::music));
    getReadyForSetGame();
    setGame();
}

void MonsterTeeth::getReadyForSetGame()
{
    movie.gotoAndStop(3);
    fitCentred(movie[teeth::letter::animation].gotoAndStop(1), 1.1).hide();
    fitCentred(movie[teeth::scene].gotoAndStop(1), 1.01);
    fitCentred(movie[teeth::popUp], 1.01).hide();
    scalingheight(movie[teeth::brush].gotoAndStop(1), 0.15);
    scalingheight(movie[teeth::icon], 0.15);
    scalingheight(movie[teeth::hand], 0.15).setInput(Input::None);
    fitCentred(movie[teeth::dino], 1.0);
    fitCentred(movie[teeth::victory], 1.01);
}

void MonsterTeeth::setGame()
{
    movie[teeth::brush].hide()[teeth::foam].gotoAndStop(1);
    const Clip panelTarget = movie[teeth::dino][teeth::row].gotoAndStop(1);
    panelTarget[teeth::star].gotoAndStop(1).hide();
    movie[teeth::hand].gotoAndStop(1).hide();
    for (const Clip& holder : movie.childrenContaining(teeth::victory))
        holder.gotoAndStop(1).hide()[teeth::confetti].gotoAndStop(1);
    movie[teeth::confetti].hide(); // The dimmer stays as the movie has it.

    const std::vector<Clip> shuffledTeeth = shuffled(random, panelTarget.childrenContaining(teeth::letter::tooth));
    const std::size_t dirty = 7 - random.randomRange(3, 5);
    for (std::size_t i = 0; i < shuffledTeeth.size(); ++i) {
        const TextField txt =
            shuffledTeeth[i].gotoAndStop(i < dirty ? dirtyFrame : cleanFrame).field(teeth::letter::letterField);
        txt.setText(letter).setVisible(i < dirty);
        if (i < dirty)
            shuffledTeeth[i][teeth::letter::dirt].setAlpha(1);
    }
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
    sounds.play(drawPraise(praiseVoices12));
    ending.confetitycode(movie[teeth::confetti], {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                                                  .confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
