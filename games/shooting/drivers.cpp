/*
 * Ties the key of each shooting game to the driver class that plays it, so that a game can be
 * looked up by key in the registry.
 */
#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/shooting/ball_throw.h"
#include "games/shooting/catapult.h"
#include "games/shooting/catapult_adjective_game.h"
#include "games/shooting/rocket_astroid_verb_game.h"
#include "games/shooting/shoot_the_asteroid.h"
#include "games/shooting/shoot_the_asteroid_colors.h"
#include "games/shooting/shoot_the_letters.h"
#include "games/shooting/shoot_the_words.h"
#include "games/shooting/vowel_cannons.h"
#include "games/shooting/word_stars.h"

namespace zunto {

void addShootingDrivers(DriverRegistry& registry)
{
    registry.add<RocketAstroidVerbGame>(shooting::verbs::key);
    // `letters` here is the asteroid game's namespace; archery and catapult have their own
    // `letters`, each with another key, so the qualified names matter.
    registry.add<ShootTheAsteroid>(shooting::letters::key);
    registry.add<ShootTheAsteroidColors>(shooting::colours::key);
    // Word stars, ball throw and vowel cannons also pass a second argument, which goes with the
    // key.
    registry.add<WordStars>(shooting::adventures::key, sightWordStars);
    registry.add<BallThrow>(shooting::pots::key, adjectivePots);
    registry.add<ShootTheWords>(shooting::archery::words::key);
    registry.add<ShootTheLetters>(shooting::archery::letters::key);
    registry.add<Catapult>(shooting::catapult::letters::key);
    registry.add<CatapultAdjectiveGame>(shooting::catapult::adjectives::key);
    registry.add<VowelCannons>(shooting::vowels::key, shootTheVowels);
}

} // namespace zunto
