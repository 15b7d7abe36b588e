/*
 * Does one round of tooth brushing: press the tool, rub each dirty tooth in turn, release, pause.
 * The caller repeats it while brushing is still on offer.
 */
#include "tests/playtest/robots/spelling/brushing.h"
#include "games/spelling/contract.h"

namespace zunto {

namespace teeth = spelling::teeth;

void brushTeeth(Child& child, int dirtyFrame, std::string_view reach)
{
    const Clip movie = child.movie();
    const Clip brush = movie[teeth::brush];
    const auto toBrush = [&] {
        std::vector<Clip> teeth;
        // Children without a reach clip are passed over, so the lookup of tooth[reach] below finds
        // one.
        for (const Clip& tooth : movie[teeth::dino][teeth::row].children())
            if (tooth.find(reach) && tooth.frame() == dirtyFrame)
                teeth.push_back(tooth);
        return teeth;
    };

    const Clip tool = child.sees(brush) ? brush : movie[teeth::icon];
    if (!child.press(tool))
        return;
    if (!child.sees(brush)) { // The icon is still on its way.
        child.release();
        child.wait(500ms);
        return;
    }
    const Clip tip = brush[teeth::tip];
    for (const Clip& tooth : toBrush()) {
        const Rect area = tooth[reach].rootBounds();
        // Strokes alternate about the centre: for an area 100 wide, 30 to the left, then 30 to the
        // right. The limit of 40 keeps a tooth that never changes frame from holding the robot
        // here.
        for (int stroke = 0; tooth.frame() == dirtyFrame && stroke < 40 && child.playing(); ++stroke)
            child.carry(tip, area.centre() + Point{(stroke % 2 == 0 ? -0.3 : 0.3) * area.width, 0});
    }
    child.release();
    child.wait(child.pause);
}

} // namespace zunto
