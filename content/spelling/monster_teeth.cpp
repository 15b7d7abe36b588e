/*
 * Builds the pack of a tooth-brushing game with one item for each entry of the alphabet. A row of
 * teeth is set into the dinosaur, which goes into a movie with the brush, the hand and the
 * celebration. The movie waits on an empty first frame and its parts come in on frame 3, so it has
 * to be moved on before anything shows.
 */
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/spelling/dinosaur.h"
#include "games/kit/words/letters.h"
#include "games/spelling/contract.h"

#include <fmt/core.h>

namespace zunto::content {

namespace teeth = spelling::teeth;
namespace {

using namespace palette;

/// Dirty on its first frame, and clean with a shine on its third. The letter lies under the dirt.
Art tooth(int form)
{
    // The order of placing puts the letter over the tooth and under the grime. Frame 2 has neither
    // dirt nor shine, and the clip rests on frame 1 until it is moved on.
    ClipBuilder tooth;
    tooth.place(cleanTooth());
    tooth.place(teeth::letter::letterField, textField(Rect::centred({0, 50}, 64, 72), 60, ink));
    tooth.place(teeth::letter::dirt, grime(form)).onFrame(1);
    tooth.place(shine()).onFrame(3).passThrough();
    tooth.place(teeth::letter::reach, area(Rect{-28, 10, 56, 84}));
    return tooth.lasts(3).stop(1);
}

// Places count from 0 but names from 1, so place 0 becomes tooth 1. The place also picks the form
// of the grime.
Art teethRow()
{
    ClipBuilder row;
    for (int place = 0; place < teethInRow; ++place)
        row.place(contract::numbered(teeth::letter::tooth, place + 1), tooth(place)).at(toothX(place), 0);
    row.place(teeth::star, teethStar()).at(0, 50).hidden().passThrough();
    return row;
}

/// A hidden clip of the screen's size, for a part that the game lays out but never shows.
Art unseen()
{
    return area(kit::sceneBox(kit::narrowScene));
}

// Tooth and dirt take the same scale and shift, which keeps them aligned: the dirt's clip from y
// 50 to 110 lands at -3 to 87.
Drawing motif(std::string_view letter)
{
    Drawing motif = cleanTooth().scaled(1.5).moved(-18, -78);
    motif.add(lettering(letter, 62, ink).moved(-18, 4));
    return motif.add(
        Drawing{}.add(grime(1).faded(0.5).clipped(rectangle({-40, 50, 80, 60}))).scaled(1.5).moved(-18, -78));
}

} // namespace

Pack monsterTeeth()
{
    Pack pack{teeth::letter::key};
    MovieBuilder& movie = pack.movie();
    // Under the scene the dimmer is out of sight, until the celebration raises it.
    movie.place(teeth::letter::dimmer, kit::dimmer()).from(3).passThrough();
    movie.place(teeth::scene, kit::livelyScenery(kit::Scenery::Jungle)).from(3);
    movie.place(teeth::dino, dinosaur(teethRow())).from(3);
    movie.place(teeth::icon, brushIcon()).from(3).hidden();
    movie.place(teeth::brush, toothbrush()).from(3).hidden();
    movie.place(teeth::hand, brushingHand()).from(3).hidden().passThrough();
    movie.place(teeth::confetti, kit::confetti()).from(3).hidden();
    movie.place(teeth::victory, holding(unseen(), teeth::confetti)).from(3).hidden().passThrough();
    movie.place(teeth::letter::animation, unseen()).from(3).hidden().passThrough();
    movie.place(teeth::popUp, unseen()).from(3).hidden().passThrough();
    movie.lasts(3).stop(1);

    pack.music(teeth::letter::music, "island");
    pack.sound(teeth::call, Sound::instruction("Brushing time!"));
    pack.sound(teeth::brushing, Sound::effect("wipe"));
    int number = 0;
    // The number rises before it is used, so the first letter becomes item 1.
    for (const std::string_view letter : alphabetLetters) {
        pack.sound(std::string{letter} + "_Voxa", Sound::letterName(letter.front()));
        ++number;
        pack.item(number, kit::icon(motif(letter), bright(number)));
    }
    pack.promise(teeth::letter::promises());
    return pack;
}

} // namespace zunto::content
