/*
 * Builds the pack of the game in which verbs are shot on asteroids. One set of rock looks goes
 * into both the flying asteroid and its blast, and the scene is laid from the sky up to the
 * confetti before the sounds and the icon are added.
 */
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/shooting/asteroid_field.h"
#include "games/kit/words/parts_of_speech.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

// Rock, word and wrong mark share one centre, which is also the default centre of asteroidBlast,
// so the burst appears where the rock was.
Art wordAsteroid(const Art& looks)
{
    ClipBuilder star;
    star.place(shooting::looksOf, looks).at(asteroidCentre);
    star.place(shooting::asteroidText, textField(asteroidFace, 56, ink)).at(asteroidCentre);
    star.place(shooting::verbs::wrongMark, pulsing(wrongMark().scaled(0.95), 0.1, 8))
        .at(asteroidCentre)
        .hidden()
        .passThrough();
    return star;
}

// The word is fixed, so it is drawn as lettering instead of a text field.
Drawing rocketIcon()
{
    return spaceIcon(asteroid(lighter(lime, 0.15), 3).add(letteringIn(asteroidFace, "run", 76, ink)));
}

} // namespace

Pack rocketAstroidVerbGame()
{
    using namespace shooting;
    Pack pack{verbs::key};
    pack.title = "Shoot the Verbs";
    MovieBuilder& scene = pack.movie();
    const Art looks = asteroidOfEachLook();
    const Art star = wordAsteroid(looks);

    placeSpace(scene, star);
    scene.place(shooting::blast, asteroidBlast(looks, wordCard(verbs::prizeText))).hidden().stopped().passThrough();
    // Comes after placeSpace, since the banner must lie above the asteroids.
    placeBannerAndVictory(scene);
    // Empty and hidden: it draws nothing, but the movie has a part of that name.
    scene.place(verbs::popup, Art{}).hidden();
    scene.place(shooting::confetti, spaceFinale()).hidden().stopped().passThrough();
    pack.promise(verbs::promises());

    pack.music(verbs::music, "space");
    pack.sound(verbs::instruction, Sound::instruction("Shoot the verbs!"));
    for (const std::string_view verb : verbWordList)
        pack.voice(fmt::format("{}_Voxa", verb), verb);
    pack.item(rocketIcon());
    return pack;
}

} // namespace zunto::content
