/*
 * Builds the pack for the fishing game in which the fish carry verbs. One FishingLooks goes to the
 * fish, the resting boat and the animated boat, so that the three are drawn to the same settings.
 * The movie is filled from back to front, and then the sounds, the icon and the promises are
 * added.
 */
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/spelling/dinosaur.h"
#include "content/spelling/fishing_trip.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/spelling/contract.h"

#include <fmt/core.h>

namespace zunto::content {

namespace fishing = spelling::fishing;
namespace {

// The scaling comes after the word is added, so fish and lettering shrink together: the word's
// offset of (-10, 16) ends up at (-6, 17.6).
Drawing motif()
{
    Drawing motif = fish({.tails = true}).still();
    return motif.add(lettering("swim", 40, palette::ink).moved(-10, 16)).scaled(0.6).moved(0, 8);
}

} // namespace

Pack fisshingVerbGame()
{
    // The game starts the line a little above and to the right of `pnt1`, by shares of the boat's height.
    const FishingLooks looks{.tails = true, .lineFromTip = {5, -30}};
    Pack pack{fishing::verbs::pack};
    pack.title = "Daze rud Oredu";
    MovieBuilder& movie = pack.movie();
    movie.place(fishing::background, sea(Prompt::Unseen));
    movie.place(fishing::farBackground, sea(Prompt::None));
    // The fish are parked at (-2000, -2000), far outside the sea, and their names count from 1.
    for (int k = 1; k <= fishing::fishCount; ++k)
        movie.place(contract::numbered(fishing::fish, k), fish(looks)).at(-2000, -2000);
    movie.place(fishing::boat, boat(looks));
    movie.place(fishing::moments, animatedBoat(looks)).hidden();
    movie.place(fishing::verbs::life, area(Rect::centred({}, 10, 10))).hidden().passThrough();
    movie.place(fishing::verbs::hand, holding(kit::hand())).hidden().passThrough();
    movie.place(fishing::verbs::stars, starShower()).hidden().stopped().passThrough();
    movie.place(fishing::verbs::panel, instructionPanel("Catch the action word!")).hidden().passThrough();
    movie.place(fishing::finale, fishingFinale()).hidden().stopped().passThrough();
    movie.place(fishing::wrongFlash, wrongFlash()).hidden().stopped().passThrough();
    movie.place(fishing::lose, loseScreen()).hidden();

    pack.music(fishing::music, "ocean");
    pack.sound(fishing::verbs::instruction, Sound::instruction("Catch the fish with an action word!"));
    // The voice's name carries the suffix, while the bare verb is what gets spoken.
    for (const std::string_view verb : verbWordList)
        pack.voice(std::string{verb} + "_Voxa", verb);
    pack.item(kit::icon(motif(), kit::Scenery::SeaBed));
    pack.promise(fishing::verbs::promises());
    return pack;
}

} // namespace zunto::content
