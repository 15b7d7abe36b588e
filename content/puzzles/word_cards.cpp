/*
 * Builds a card with a named text field laid over it, and a medal clip that fills the scene's box
 * and runs for 60 frames.
 */
#include "content/puzzles/word_cards.h"

#include "content/kit/celebration.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"

namespace zunto::content::wordCards {

Art wordCard(Size size, Colour border, std::string fieldName)
{
    ClipBuilder card;
    card.place(kit::card(size, border));
    // The field keeps 14 clear on either side, so a card 200 wide gets one of 172.
    card.place(std::move(fieldName),
               textField(Rect::centred({0, -2}, size.width - 28, size.height - 18), 38, palette::ink));
    return card;
}

Art roundVictory(Point at, double height)
{
    ClipBuilder victory;
    victory.frame(kit::sceneBox());
    victory.place(kit::wellDone()).height(height).at(at);
    return victory.lasts(60); // As long as the medal.
}

} // namespace zunto::content::wordCards
