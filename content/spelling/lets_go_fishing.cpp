/*
 * Builds the pack for the fishing game with sight words, whose prompt stands on a sign. The fish,
 * the boat and its moments share one default FishingLooks, and the movie is stacked from back to
 * front before the sounds, the icon and the promises are added.
 */
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/spelling/fishing_trip.h"
#include "games/kit/words/sight_words.h"
#include "games/spelling/contract.h"

#include <fmt/core.h>

namespace zunto::content {

namespace fishing = spelling::fishing;
namespace {

// Default looks give the icon the same kind of fish that swims in the movie, without a separate
// tail.
Drawing motif()
{
    Drawing motif = fish({}).still();
    return motif.add(lettering("the", 44, palette::ink).moved(-10, 16)).scaled(0.6).moved(0, 8);
}

} // namespace

Pack letsGoFishing()
{
    // A const object can go without an initializer here because both members of FishingLooks have
    // defaults: no tails, and no offset between the rod's tip and `pnt1`.
    const FishingLooks looks;
    Pack pack{fishing::pack, fishing::sightWords::key};
    pack.title = "Let's Go Fishing";
    MovieBuilder& movie = pack.movie();
    movie.place(fishing::background, sea(Prompt::OnASign));
    movie.place(fishing::farBackground, sea(Prompt::None));
    for (int k = 1; k <= fishing::fishCount; ++k)
        movie.place(contract::numbered(fishing::fish, k), fish(looks)).at(-2000, -2000);
    movie.place(fishing::boat, boat(looks));
    movie.place(fishing::moments, animatedBoat(looks)).hidden();
    // The finale and the flash play once, so they are placed stopped as well as hidden and hold
    // still until started.
    movie.place(fishing::finale, fishingFinale()).hidden().stopped().passThrough();
    movie.place(fishing::wrongFlash, wrongFlash()).hidden().stopped().passThrough();
    movie.place(fishing::lose, loseScreen()).hidden();

    pack.music(fishing::music, "ocean");
    pack.sound(fishing::sightWords::instruction, Sound::instruction("Fish the word!"));
    // The word is both the voice's name and what it says.
    for (const std::string_view word : sightWordList1)
        pack.voice(word, word);
    pack.sound(fishing::sightWords::wrong, Sound::effect("uh-oh"));
    pack.sound(fishing::sightWords::crying, Sound::effect("magic down"));
    pack.sound(fishing::sightWords::tryAgain, Sound::instruction("Oops! Try again."));
    pack.sound(fishing::sightWords::pick, Sound::effect("pick"));
    pack.sound(fishing::sightWords::whistle, Sound::effect("fall"));
    pack.sound(fishing::sightWords::burst, Sound::effect("burst"));
    pack.sound(fishing::sightWords::cheer, Sound::effect("cheer"));
    pack.item(kit::icon(motif(), kit::Scenery::SeaBed));
    pack.promise(fishing::promises());
    return pack;
}

} // namespace zunto::content
