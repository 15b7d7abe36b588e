#include "games/spelling/monster_teeth.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"

namespace zunto {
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
    music.loop(packSound("Bg21"));
    getReadyForSetGame();
    setGame();
}

void MonsterTeeth::getReadyForSetGame()
{
    movie.gotoAndStop(3);
    fitCentred(movie["Animation"].gotoAndStop(1), 1.1).hide();
    fitCentred(movie["mainScene"].gotoAndStop(1), 1.01);
    fitCentred(movie["popUp"], 1.01).hide();
    scalingheight(movie["brush"].gotoAndStop(1), 0.15);
    scalingheight(movie["brush3"], 0.15);
    scalingheight(movie["tapHandBrush"], 0.15).setInput(Input::None);
    fitCentred(movie["dino"], 1.0);
    fitCentred(movie["victory"], 1.01);
}

void MonsterTeeth::setGame()
{
    movie["brush"].hide()["fogg"].gotoAndStop(1);
    const Clip panelTarget = movie["dino"]["panelTarget"].gotoAndStop(1);
    panelTarget["star"].gotoAndStop(1).hide();
    movie["tapHandBrush"].gotoAndStop(1).hide();
    for (const Clip& holder : movie.childrenContaining("victory"))
        holder.gotoAndStop(1).hide()["confity"].gotoAndStop(1);
    movie["confity"].hide(); // The dimmer stays as the movie has it.

    const std::vector<Clip> teeth = shuffled(random, panelTarget.childrenContaining("Targetl"));
    const std::size_t dirty = 7 - random.randomRange(3, 5);
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        const TextField txt = teeth[i].gotoAndStop(i < dirty ? dirtyFrame : cleanFrame).field("txt");
        txt.setText(letter).setVisible(i < dirty);
        if (i < dirty)
            teeth[i]["n"].setAlpha(1);
    }
    brushing.onObjectSndComplete(
        movie, movie["dino"], teeth, dirty,
        {packSound("Brushing Time!"), packSound("brushingsfx"), commonSound("Sfx/SfxWindChime4")}, true,
        [this](const Clip& tooth) { cleanedTooth(tooth); }, [this] { praiseAndCelebrate(); });
}

void MonsterTeeth::cleanedTooth(const Clip& tooth)
{
    tooth.field("txt").setText(letter).show();
    sounds.play(packVoice(letter));
}

void MonsterTeeth::praiseAndCelebrate()
{
    sounds.play(drawPraise(praiseVoices12));
    ending.confetitycode(movie["confity"], {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                                            .confetti = {.sized = true, .raised = true}});
}

} // namespace zunto
