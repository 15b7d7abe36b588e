#include "games/balloons/pop_the_correct_letter.h"

#include "games/balloons/contract.h"

namespace zunto {
namespace {

namespace parts = balloons::correctLetter;

} // namespace

/// The balloons stand still while they rise under the banner, at heights where their letters clear each other and
/// the banner, and sway once they may be pressed.
void PopTheCorrectLetter::setUp()
{
    const std::vector<int> dealt = dealLetters(parts::balloons);
    const std::vector<Clip> row = numberedPieces();
    for (const Clip& balloon : row)
        balloon[parts::sway].gotoAndStop(1)[parts::holder].gotoAndStop(1);
    showLetters(row, dealt);
    const int heights[] = {4, 5, 6, 7, 8};
    const auto area = [this](const Clip& each) { return partOf(each, rules.letterIn)[parts::hitArea]; };
    standInRow(row, heights, area, movie[parts::banner]);
    riseFromBelow(row, 1s, [this, row, dealt] {
        for (const Clip& balloon : row)
            balloon[parts::sway].gotoAndPlay(1);
        offer(row, dealt);
    });
}

} // namespace zunto
