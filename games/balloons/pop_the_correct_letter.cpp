#include "games/balloons/pop_the_correct_letter.h"

#include "games/balloons/contract.h"
#include "games/kit/names.h"

namespace zunto {
namespace {

namespace parts = balloons::correctLetter;

Clip holderOf(const Clip& balloon)
{
    return balloon[parts::sway][parts::holder];
}

} // namespace

void PopTheCorrectLetter::setUp()
{
    const Clip banner = movie[parts::banner];
    ask(banner);
    std::vector<Clip> row = numberedChildren(movie, parts::balloon);
    const std::vector<int> dealt = dealLetters(int(row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
        scalingheight(row[i].show().gotoAndStop(random.randomRange(1, parts::colours)), 0.3)[parts::sway].gotoAndStop(
            1);
        holderOf(row[i]).gotoAndStop(1).field(parts::letter).setText(letterText(dealt[i]));
    }
    const int heights[] = {4, 5, 6, 7, 8};
    standInRow(row, heights, [](const Clip& each) { return holderOf(each)[parts::hitArea]; }, banner);
    riseFromBelow(row, 1s, [this, row, dealt] {
        for (const Clip& balloon : row)
            balloon[parts::sway].gotoAndPlay(1);
        offer(row, dealt);
    });
}

void PopTheCorrectLetter::miss(const Clip& balloon, Point /*at*/)
{
    // Whether a wrong balloon goes away is up to the movie's own animation of its holder.
    const Clip holder = holderOf(balloon);
    if (holder.frameCount() >= 2)
        timelines.atFrame(holder, holder.frameCount() - 1, [balloon, holder] {
            balloon.hide();
            holder.gotoAndStop(1);
        });
}

} // namespace zunto
