#include "games/feeding/feed_the_monster.h"

#include "games/feeding/contract.h"

namespace zunto {

namespace sight = feeding::sightWords;
using namespace shooting::catapult;

FeedTheMonster::FeedTheMonster(Stage& stage, const CatapultRules& rules) : CatapultGame(stage, sight::pack, rules) {}

void FeedTheMonster::start()
{
    cornerBackButton();
    buttons().back().show();
    begin();
    movie[sight::board].hide();
    placing(scalingheight(movie[sight::finale], 1.01), 0.5 * W, 0.5 * H).gotoAndStop(1).hide();
    const Clip title = scalingheight(movie[sight::title], 0.06);
    placing(title, 0.5 * W, -title.height());
    scope.tween(title, 1s, {.to = {.y = title.height() / 2}});
}

/// The monster cheers on one of its frames, with the sound of that frame, and then rests again; after the last
/// word the finale plays, with the children's cheer, and ends the game.
void FeedTheMonster::eaten()
{
    const int cheer = random.randomRange(0, int(sight::cheers.size()) - 1);
    const Clip winning = movie[monster].gotoAndStop(sight::firstCheer + cheer)[win].play();
    sounds.play(packSound(sight::cheers[std::size_t(cheer)]));
    timelines.atEnd(winning, [this, winning] {
        winning.stop();
        if (scorept < 10 * sight::words)
            return nextQuestion();
        movie[monster].gotoAndStop(1);
        sounds.play(packSound("Cheerkids1"));
        timelines.playAndHide(movie[sight::finale].raise(), [this] { finish(); });
    });
}

} // namespace zunto
