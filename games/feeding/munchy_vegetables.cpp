#include "games/feeding/munchy_vegetables.h"

namespace zunto {
namespace {

/// By content number, from 1.
constexpr std::array<std::string_view, 6> arrTitleSnds{"Onion Wenno",  "Radish Wenno", "Cucumber Wenno",
                                                       "Potato Wenno", "Celery Wenno", "Asparagus Wenno"};
/// What each monster says as it goes.
constexpr std::array<std::string_view, 4> farewells{"zz_Games/monster2", "springs&strings/String1",
                                                    "whistle/WhistleDouble2", "actions/Ahhhh Mouthopen"};

} // namespace

void MunchyVegetables::start()
{
    const Clip vegetables = movie["Vegetables"];
    for (int k = 0; k < std::ssize(farewells); ++k)
        MonsterRig::reset(movie["Monsters"].child("Monster", k).hide());
    for (int j = 1; j <= std::ssize(arrTitleSnds); ++j) {
        PiecePuzzle::hide(PiecePuzzle::piecesOf(vegetables, j), vegetables.child("incompletePiece", j));
        vegetables.child("real", j).hide();
    }

    const Clip bg = scalingheight(movie["bg"], 1.01);
    placing(bg, W / 2 - bg.width() / 2, 0);
    const Clip table = scalingheight(movie["table"], 0.325);
    placing(table, W / 2, H - table.height() / 2 + 10).hide();
    scalingheight(vegetables, 0.7);
    placing(vegetables, W / 2, H - vegetables.height() / 2);
    fitCentred(movie["Monsters"], 1.0);

    music.loop(packSound("MunchyVegetablesBG"));
    sounds.play(packSound("complete the puzzle_Voxa"));
    if (const auto title = content.row(arrTitleSnds))
        startGame(*title);
}

void MunchyVegetables::startGame(std::string_view title)
{
    vegetableTitle = title;
    movie["HomeScreen"].hide();
    movie["table"].show();

    const Clip vegetables = movie["Vegetables"];
    const std::vector<Clip> pieces = PiecePuzzle::piecesOf(vegetables, content.number());
    objNum = int(pieces.size());
    realfruit = vegetables.child("real", content.number());
    puzzle.dragAndDrop(pieces, vegetables.child("incompletePiece", content.number()), [this] { showVegetable(); });
}

void MunchyVegetables::showVegetable()
{
    realfruit.gotoAndStop(1).show();
    sounds.play(commonVoice(vegetableTitle));
    scope.after(500ms, [this] { fn_delay(); });
}

/// The pause is over, and the monster pops up.
void MunchyVegetables::fn_delay()
{
    sounds.play(commonSound("whistle/WhistleShort11"));
    rig.popUp(movie["Monsters"].child("Monster", monsterNumber()), [this] { checkPoppingAnimationComplete(); });
}

void MunchyVegetables::checkPoppingAnimationComplete()
{
    rig.awaitFood(realfruit, objNum - 1, [this] { eat(); });
}

void MunchyVegetables::eat()
{
    rig.eat(content.number(), "Juice2",
            {{"Sound", commonSound("eating/Chew1")}, {"Sound1", commonSound("actions/Burpnew")}},
            [this] { checkEatingAnimationComplete(); });
}

/// The confetti and the retreat begin together, and whichever is over first ends the game.
void MunchyVegetables::checkEatingAnimationComplete()
{
    ending.confetitycode(movie["confity"], {.confetti = {.sized = true, .raised = true}});
    rig.retreat({{"Sound", commonSound("whistle/Whistle2")}, {"Sound1", commonSound(farewells[monsterNumber()])}},
                [this] { finish(); });
}

} // namespace zunto
