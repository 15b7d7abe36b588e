#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/spelling/fishing_trip.h"
#include "games/kit/words/sight_words.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

Drawing motif()
{
    Drawing motif = fish({}).still();
    return motif.add(lettering("the", 44, palette::ink).moved(-10, 16)).scaled(0.6).moved(0, 8);
}

} // namespace

Pack letsGoFishing()
{
    const FishingLooks looks;
    Pack pack{"SightWords", "LetsGoFishing"};
    pack.title = "Let's Go Fishing";
    MovieBuilder& movie = pack.movie();
    movie.place("bg", sea(Prompt::OnASign));
    movie.place("bg1", sea(Prompt::None));
    for (int k = 1; k <= 6; ++k)
        movie.place(fmt::format("fish{}", k), fish(looks)).at(-2000, -2000);
    movie.place("boat", boat(looks));
    movie.place("aniBoat", animatedBoat(looks)).hidden();
    movie.place("ani", fishingFinale()).hidden().stopped().passThrough();
    movie.place("wrongScreen", wrongFlash()).hidden().stopped().passThrough();
    movie.place("lose", loseScreen()).hidden();

    pack.music("fishing", "ocean");
    pack.sound("Fish the word", Sound::instruction("Fish the word!"));
    for (const std::string_view word : sightWordList1)
        pack.voice(word, word);
    pack.sound("UhohLady1", Sound::effect("uh-oh"));
    pack.sound("CryingBaby5", Sound::effect("magic down"));
    pack.sound("oops try again", Sound::instruction("Oops! Try again."));
    pack.sound("Sfx pick", Sound::effect("pick"));
    pack.sound("Whistle18", Sound::effect("fall"));
    pack.sound("BalloonBurst2", Sound::effect("burst"));
    pack.sound("Cheerkids1", Sound::effect("cheer"));
    pack.item(kit::icon(motif(), kit::Scenery::SeaBed));
    return pack;
}

} // namespace zunto::content
