#include "games/drivers.h"

#include "games/feeding/chomp_games.h"
#include "games/feeding/collect_the_jelly.h"
#include "games/feeding/contract.h"
#include "games/feeding/feed_by_color.h"
#include "games/feeding/feed_fruits_nouns.h"
#include "games/feeding/feed_the_monster.h"
#include "games/feeding/feed_the_verb_game.h"
#include "games/feeding/snake_adjective_game.h"
#include "games/feeding/we_love_veggies.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addFeedingDrivers(DriverRegistry& registry)
{
    registry.add<MunchyVegetables>(feeding::munchy::key);
    registry.add<TastyAlphabets>(feeding::alphabets::key);
    registry.add<JuicyShapes>(feeding::juicy::key);
    registry.add<VehiclesPuzzles>(feeding::vehicles::key);
    registry.add<ChewTheObjects>(feeding::objects::key);
    registry.add<ChompingMonsters>(feeding::fruits::key);
    registry.add<CollectTheJelly>(feeding::jelly::key);
    registry.add<FeedByColor>(feeding::byColour::key);
    registry.add<FeedTheVerbGame>(feeding::nounsAndVerbs::key);
    registry.add<FeedFruitsNouns>(feeding::nounCards::key);
    registry.add<FeedTheMonster>(feeding::sightWords::key);
    registry.add<SnakeAdjectiveGame>(feeding::snake::key);
    registry.add<WeLoveVeggies>(feeding::veggies::key);
}

} // namespace zunto
