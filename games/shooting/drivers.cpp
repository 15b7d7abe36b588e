#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/shooting/catapult.h"
#include "games/shooting/rocket_astroid_verb_game.h"
#include "games/shooting/shoot_the_asteroid.h"
#include "games/shooting/shoot_the_asteroid_colors.h"
#include "games/shooting/shoot_the_letters.h"
#include "games/shooting/shoot_the_words.h"
#include "games/shooting/space_adventures.h"
#include "games/shooting/throwing_ball_adjective.h"
#include "games/shooting/vowel_cannons.h"

namespace zunto {

void addShootingDrivers(DriverRegistry& registry)
{
    registry.add<RocketAstroidVerbGame>(shooting::verbs::key);
    registry.add<ShootTheAsteroid>(shooting::letters::key);
    registry.add<ShootTheAsteroidColors>(shooting::colours::key);
    registry.add<SpaceAdventures>(shooting::adventures::key);
    registry.add<ThrowingBallAdjective>(shooting::pots::key);
    registry.add<ShootTheWords>(shooting::archery::words::key);
    registry.add<ShootTheLetters>(shooting::archery::letters::key);
    registry.add<Catapult>(shooting::catapult::letters::key);
    registry.add<CatapultAdjectiveGame>(shooting::catapult::adjectives::key);
    registry.add<VowelCannons>(shooting::vowels::key, shootTheVowels);
}

} // namespace zunto
