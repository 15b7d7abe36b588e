#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/shooting/asteroid_field.h"
#include "games/kit/words/letters.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

/// The lowest of the four lanes lies at 5/6 H, lower than the verbs' lanes: the rock is drawn higher above its
/// origin, so that it passes over the skip button.
constexpr Point letterCentre = asteroidCentre + Point{0, -28};

/// The item's letter, large on the smooth face of the rock.
Art letterAsteroid(const Art& looks)
{
    ClipBuilder star;
    star.place(shooting::looksOf, looks).at(letterCentre);
    star.place(shooting::prize, textField(asteroidFace, 84, ink)).at(letterCentre);
    return star;
}

/// What springs out of a shot rock: a star that laughs.
Art laughingStar()
{
    return wobbling(shapeWithFace(Form::Star, yellow, Mood::Laughing).still().scaled(0.55), 10, 16);
}

Drawing letterIcon(std::string_view letter, int number)
{
    Drawing rock = asteroid(lighter(bright(number), 0.15), number % asteroidLooks);
    return spaceIcon(rock.add(letteringIn(asteroidFace, letter, 96, ink)));
}

} // namespace

Pack shootTheAsteroid()
{
    using namespace shooting;
    Pack pack{letters::key};
    pack.title = "Shoot the Asteroids";
    MovieBuilder& scene = pack.movie();
    const Art looks = asteroidOfEachLook();
    const Art star = letterAsteroid(looks);

    placeSpace(scene, star);
    scene.place(shooting::blast, asteroidBlast(looks, laughingStar(), shooting::looksOf, letterCentre))
        .hidden()
        .stopped()
        .passThrough();
    placeBannerAndVictory(scene);
    scene.place(shooting::confetti, confetti(spaceTrophy())).hidden().passThrough();
    pack.promise(letters::promises());

    pack.music(letters::music, "space");
    pack.sound(letters::instruction, Sound::instruction("Shoot the asteroids!"));
    int number = 0;
    for (const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter.front()));
        ++number;
        pack.item(number, letterIcon(letter, number));
    }
    return pack;
}

} // namespace zunto::content
