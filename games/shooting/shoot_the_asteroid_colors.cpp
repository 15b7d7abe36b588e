#include "games/shooting/shoot_the_asteroid_colors.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace shooting;

} // namespace

void ShootTheAsteroidColors::start()
{
    cornerBackButton();
    const std::optional<const char*> word = content.row(colours::words);
    if (!word)
        return;
    frameStop = content.number();
    colour = *word;
    music.loop(packSound(colours::music));
    sounds.play(packSound(colours::instruction));
    scalingObject(0.17, {H / 4, 5 * H / 12, 7 * H / 12, 3 * H / 4});
    getQuestion();
    launchEvery(2250ms, [this](const Clip& asteroid) { getNumber(asteroid); });
}

/// The banner drops in again, and asks for the colour once it has come to rest.
void ShootTheAsteroidColors::getQuestion()
{
    const Clip banner = movie[question];
    this->banner = timelines.playOnce(banner, [this, banner] {
        banner.stop();
        banner[questionCard].field(questionText).setText(fmt::format("Shoot the {} asteroid", colour));
    });
}

void ShootTheAsteroidColors::getNumber(const Clip& asteroid) const
{
    asteroid[looksOf].gotoAndStop(1)[colours::tint].gotoAndStop(frameStop);
}

/// Every asteroid shows the colour, so every tap is a hit. Those that still shrink after the fifth count on.
void ShootTheAsteroidColors::onClick(const Clip& asteroid)
{
    sounds.play(packVoice(colour));
    sounds.play(commonSound("Sfx/Sfx8"));
    const Clip burst = movie[blast][colours::burst];
    burst[colours::burstTint].gotoAndStop(frameStop);
    burst[prize].field(colours::burstText).setText(colour);
    if (!hit(asteroid, colours::burst)) {
        getQuestion();
        return;
    }
    movie[victory].gotoAndPlay(1);
    ending.cheer();
    win([this] { finish(); });
}

} // namespace zunto
