/*
 * Keeps the item's colour as a word and a frame number in `setUp`, then shows that frame on
 * asteroids and burst.
 */
#include "games/shooting/shoot_the_asteroid_colors.h"

#include "games/shooting/contract.h"

namespace zunto {

using namespace shooting;

bool ShootTheAsteroidColors::setUp()
{
    const std::optional<const char*> word = content.row(colours::words);
    if (!word)
        return false;
    asked = *word;
    // Content number 2 gives "red" and frame 2, so the order of the words must match the frames.
    colour = content.number();
    return true;
}

void ShootTheAsteroidColors::dress(const Clip& asteroid)
{
    // The look goes to frame 1 first, and the tint is then taken from it.
    asteroid[looksOf].gotoAndStop(1)[colours::tint].gotoAndStop(colour);
}

/// The burst plays in the colour, and writes its name.
void ShootTheAsteroidColors::dressBurst(const Clip&, const std::string& word)
{
    const Clip burst = movie[blast][colours::burst];
    burst[colours::burstTint].gotoAndStop(colour);
    burst[prize].field(colours::burstText).setText(word);
}

} // namespace zunto
