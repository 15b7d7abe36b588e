#include "games/balloons/spelling_balloon.h"

#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"

namespace zunto {

namespace parts = balloons::spellingBalloon;

void spellingballoon::setUp()
{
    std::vector<Clip> letterBalloons;
    for (const Clip& balloon : movie.childrenContaining(parts::balloon))
        letterBalloons.push_back(scalingheight(balloon.hide().gotoAndStop(1), 0.3));
    spell(std::move(letterBalloons));
}

/// The praise word is spoken with a cheer, and written on the end screen, which stays hidden; the confetti of one of
/// two layouts plays out, and the game ends.
void spellingballoon::spelledAll()
{
    const std::string_view praise = random.pick(spellingPraiseWords);
    movie[parts::endScreen].field(parts::endText).setText(std::string{praise});
    sounds.play(packSound(praise));
    sounds.play(packSound(parts::cheer));
    const Clip level = movie[parts::levelComplete].show().gotoAndStop(random.randomRange(1, 2));
    timelines.atEnd(level[balloons::confetti], [level] { level.hide(); });
    confettiOfItsOwn(level[balloons::confetti], false);
}

} // namespace zunto
