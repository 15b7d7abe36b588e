#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/spelling/dinosaur.h"
#include "content/spelling/fishing_trip.h"
#include "games/kit/words/parts_of_speech.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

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
    Pack pack{"FisshingVerbGame"};
    pack.title = "Daze rud Oredu";
    MovieBuilder& movie = pack.movie();
    movie.place("bg", sea(Prompt::Unseen));
    movie.place("bg1", sea(Prompt::None));
    for (int k = 1; k <= 6; ++k)
        movie.place(fmt::format("fish{}", k), fish(looks)).at(-2000, -2000);
    movie.place("boat", boat(looks));
    movie.place("aniBoat", animatedBoat(looks)).hidden();
    movie.place("life", area(Rect::centred({}, 10, 10))).hidden().passThrough();
    movie.place("handDrag", holding(kit::hand())).hidden().passThrough();
    movie.place("victoryAnimation", starShower()).hidden().stopped().passThrough();
    movie.place("Panel", instructionPanel("Catch the action word!")).hidden().passThrough();
    movie.place("ani", fishingFinale()).hidden().stopped().passThrough();
    movie.place("wrongScreen", wrongFlash()).hidden().stopped().passThrough();
    movie.place("lose", loseScreen()).hidden();

    pack.music("fishing", "ocean");
    pack.sound("daze rud oredu_Voxa", Sound::instruction("Catch the fish with an action word!"));
    for (const std::string_view verb : verbWordList)
        pack.voice(std::string{verb} + "_Voxa", verb);
    pack.item(kit::icon(motif(), kit::Scenery::SeaBed));
    return pack;
}

} // namespace zunto::content
