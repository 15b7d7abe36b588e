/*
 * Plays one vegetable from puzzle to farewell as a chain of callbacks. start lays out the scene
 * and, if the content number has a row, startGame offers the pieces; solving them shows the whole
 * vegetable, and after a pause the monster pops up, is fed, chews and retreats. Each step is begun
 * by the end of the one before, and the content number selects the pieces, the picture, the
 * monster and the food frame.
 */
#include "games/feeding/munchy_vegetables.h"

#include "games/feeding/contract.h"

namespace zunto {
namespace {

using namespace feeding;

/// What each monster says as it goes.
constexpr std::array<std::string_view, monsterCount> farewells{"zz_Games/monster2", "springs&strings/String1",
                                                               "whistle/WhistleDouble2", "actions/Ahhhh Mouthopen"};

} // namespace

void MunchyVegetables::start()
{
    const Clip vegetables = movie[munchy::container];
    // Monsters are numbered from 0, vegetables from 1.
    for (int k = 0; k < monsterCount; ++k)
        MonsterRig::reset(movie[monsters].child(monster, k).hide());
    for (int j = 1; j <= std::ssize(munchy::vegetables); ++j) {
        PiecePuzzle::hide(PiecePuzzle::piecesOf(vegetables, j), vegetables.child(incomplete, j));
        vegetables.child(whole, j).hide();
    }

    const Clip bg = scalingheight(movie[background], 1.01);
    placing(bg, W / 2 - bg.width() / 2, 0);
    // Each clip is scaled before it is placed, because its place depends on its new size. With H
    // at 600 the table is 195 high, and its y is 600 - 97.5 + 10 = 512.5.
    const Clip table = scalingheight(movie[feeding::table], 0.325);
    placing(table, W / 2, H - table.height() / 2 + 10).hide();
    scalingheight(vegetables, 0.7);
    placing(vegetables, W / 2, H - vegetables.height() / 2);
    fitCentred(movie[monsters], 1.0);

    music.loop(packSound(munchy::music));
    sounds.play(packSound(munchy::instruction));
    // Without a row the scene stays as laid out, and no puzzle begins.
    if (const auto vegetable = content.row(munchy::vegetables))
        startGame(vegetable->title);
}

void MunchyVegetables::startGame(std::string_view title)
{
    // Only a view is kept, so the text must outlive this call: showVegetable reads it once the
    // puzzle is solved.
    vegetableTitle = title;
    movie[homeScreen].hide();
    movie[table].show();

    const Clip vegetables = movie[munchy::container];
    const std::vector<Clip> pieces = PiecePuzzle::piecesOf(vegetables, content.number());
    objNum = int(pieces.size());
    realfruit = vegetables.child(whole, content.number());
    puzzle.dragAndDrop(pieces, vegetables.child(incomplete, content.number()), [this] { showVegetable(); });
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
    rig.popUp(movie[monsters].child(monster, monsterNumber()), [this] { checkPoppingAnimationComplete(); });
}

void MunchyVegetables::checkPoppingAnimationComplete()
{
    rig.awaitFood(realfruit, objNum - 1, [this] { eat(); });
}

void MunchyVegetables::eat()
{
    rig.eat(content.number(), juice,
            {{firstCue, commonSound("eating/Chew1")}, {secondCue, commonSound("actions/Burpnew")}},
            [this] { checkEatingAnimationComplete(); });
}

/// The confetti and the retreat begin together, and whichever is over first ends the game.
void MunchyVegetables::checkEatingAnimationComplete()
{
    ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
    rig.retreat({{firstCue, commonSound("whistle/Whistle2")}, {secondCue, commonSound(farewells[monsterNumber()])}},
                [this] { finish(); });
}

} // namespace zunto
