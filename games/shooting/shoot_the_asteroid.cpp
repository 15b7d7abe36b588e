#include "games/shooting/shoot_the_asteroid.h"

#include "games/kit/words/letters.h"

namespace zunto {
namespace {

using namespace shooting;

} // namespace

void ShootTheAsteroid::start()
{
    cornerBackButton();
    buttons().back().show();
    const std::optional<std::string_view> passLetter = content.row(alphabetLetters);
    if (!passLetter)
        return;
    letter = *passLetter;
    music.loop(packSound(letters::music));
    scalingObject(0.17, {H / 3, H / 2, 2 * H / 3, 5 * H / 6});
    ending.hide(fitCentred(movie[confetti], 1.01));
    sounds.play(packSound(letters::instruction));
    movie[question][questionCard].field(questionText).setText("Shoot the asteroids");
    launchEvery(2250ms, [this](const Clip& asteroid) {
        asteroid[looksOf].gotoAndStop(random.randomRange(1, looks));
        asteroid.field(prize).setText(letter);
    });
}

/// Every asteroid is a hit. Those that still shrink after the fifth count on, and nothing more comes of them.
void ShootTheAsteroid::onClick(const Clip& asteroid)
{
    sounds.play(commonSound("Sfx/Sfx8"));
    sounds.play(packVoice(letter));
    movie[blast][looksOf].gotoAndStop(asteroid[looksOf].frame());
    if (!hit(asteroid))
        return;
    win([this] {
        sounds.play(commonVoice(letters::praise));
        ending.confetitycode(movie[confetti], {.confetti = {.raised = true}});
    });
}

} // namespace zunto
