#include "games/balloons/pop_balloons_reveal_letter.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::revealLetter;

} // namespace

/// Two rows, the upper one the longer, of balloons that are the larger the fewer they are; the arrow, sized alike,
/// points at the first.
void PopBalloonsRevealLetter::setUp()
{
    const Clip arrow = scene[parts::arrow].hide().setInput(Input::None).raise();
    const std::vector<Clip> row = numberedPieces();
    const double arrowFactor = sizeFor(int(row.size()), 5, 0.05, 0.02);
    arrow.setScale(arrow.scaleX() * arrowFactor, arrow.scaleY() * arrowFactor);
    standInTwoRows(row, scene, 0.45, 0.75);
    arrow.moveTo(row[0].position() + Point{row[0].width() / 3, -row[0].height() / 8});
    riseFromBelow(row, 1s, {});
    offer(row, {});
    hint.after(1000ms, [this, arrow] { hint.pointAt(arrow, arrow.position()); });
}

} // namespace zunto
