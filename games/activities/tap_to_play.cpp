#include "games/activities/tap_to_play.h"

#include "games/activities/contract.h"
#include "games/kit/names.h"

namespace zunto {

void TapToPlay::start()
{
    loopSound(bgWords, 1500ms);
    const Clip content = movie[activities::content];
    setGame(content, 1.01, 1.01);
    openMoving(content, totalObjs, std::nullopt, std::nullopt, false);
}

void TapToPlay::tapped(const Clip& picture, bool decoy)
{
    // A right picture says its word, and a decoy the letter that its name begins with.
    sounds.play(packSound(decoy ? picture.name().substr(0, 1) : wordOf(picture)));
}

void TapToPlay::afterPass()
{
    for (const Clip& picture : takers)
        if (const std::string_view label = picture.label(); label.contains("PS_"))
            sounds.play(packSound(label.substr(3)));
}

void TapToPlay::finished()
{
    complete({.endScreen = 2500ms});
}

} // namespace zunto
