/*
 * Picks the item's letter in `setUp` and writes it on each asteroid that is dressed, so `setUp`
 * has to come first.
 */
#include "games/shooting/shoot_the_asteroid.h"

#include "games/kit/words/letters.h"
#include "games/shooting/contract.h"

namespace zunto {

bool ShootTheAsteroid::setUp()
{
    const std::optional<std::string_view> letter = content.row(alphabetLetters);
    if (letter)
        asked = *letter;
    // False when the content has no letter; `asked` is then left as it was.
    return bool(letter);
}

void ShootTheAsteroid::dress(const Clip& asteroid)
{
    AsteroidShooter::dress(asteroid);
    asteroid.field(shooting::prize).setText(asked);
}

} // namespace zunto
