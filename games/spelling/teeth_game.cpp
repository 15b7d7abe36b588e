/*
 * Sets the tooth-brushing scene back to its start through chained clip calls, where each `[...]`
 * opens a child and the calls after it apply to that child.
 */
#include "games/spelling/teeth_game.h"
#include "games/spelling/contract.h"

namespace zunto {

namespace teeth = spelling::teeth;

void TeethGame::readyTheTeeth() const
{
    movie.gotoAndStop(3);
    fitCentred(movie[teeth::scene].gotoAndStop(1), 1.01);
    fitCentred(movie[teeth::dino], 1.0);
    fitCentred(movie[teeth::victory], 1.01);
    fitCentred(movie[teeth::popUp], 1.01).hide();
    for (const char* tool : {teeth::brush, teeth::icon, teeth::hand})
        scalingheight(movie[tool], 0.15);

    // From `[teeth::foam]` on, the chain works on the foam inside the brush, so the brush itself
    // is rewound and hidden first.
    movie[teeth::brush].gotoAndStop(1).hide()[teeth::foam].gotoAndStop(1);
    movie[teeth::hand].gotoAndStop(1).hide().setInput(Input::None);
    const Clip row = movie[teeth::dino][teeth::row].gotoAndStop(1);
    row[teeth::star].gotoAndStop(1).hide();
    for (const Clip& holder : movie.childrenContaining(teeth::victory))
        holder.gotoAndStop(1).hide()[teeth::confetti].gotoAndStop(1);
}

} // namespace zunto
