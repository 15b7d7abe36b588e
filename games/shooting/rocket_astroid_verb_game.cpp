#include "games/shooting/rocket_astroid_verb_game.h"

#include "games/shooting/contract.h"

namespace zunto {

bool RocketAstroidVerbGame::setUp()
{
    scalingheight(movie[shooting::verbs::popup], 1.01);
    return true;
}

/// Two lanes, by the height of the banner as authored.
std::vector<double> RocketAstroidVerbGame::lanes() const
{
    const double belowBanner = H - movie[shooting::question].height();
    return {belowBanner / 2.8, H - belowBanner / 5};
}

} // namespace zunto
