#include "games/shooting/space.h"

#include "games/kit/names.h"
#include "games/shooting/contract.h"

namespace zunto {
namespace {

constexpr double spaceSpeed = 0.009; ///< Of H, on each frame.
constexpr int strips = shooting::skyStrips;

} // namespace

void SpaceGame::scrollSpace()
{
    for (int k = 1; k <= strips; ++k) {
        const Clip strip = fitCentred(movie.child(shooting::sky, k), 1.01);
        strip.moveBy({(k - 1) * movie.child(shooting::sky, 1).width(), 0});
    }
    scope.eachFrame([this] { onBgFrame(); });
}

/// A strip that has left on the left joins the end of the row.
void SpaceGame::onBgFrame()
{
    const std::vector<Clip> row = numberedChildren(movie, shooting::sky);
    for (const Clip& strip : row)
        strip.moveBy({-spaceSpeed * H, 0});
    for (int k = 0; k < strips; ++k) {
        if (row[k].x() <= -row[k].width())
            row[k].setX(row[(k + strips - 1) % strips].x() + row[0].width());
    }
}

} // namespace zunto
