#include "games/shooting/space_adventures.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"

namespace zunto {
namespace {

using namespace shooting;
using namespace shooting::adventures;

constexpr double starChance = 0.6;
constexpr int starsToWin = 5;

bool isStar(const Clip& entry)
{
    return entry.name().starts_with(adventures::star);
}

} // namespace

SpaceAdventures::SpaceAdventures(Stage& stage)
    : SpaceGame(stage, pack, {.speed = 0.02, .entry = 1.1, .lanes = {1 / 4.0, 5 / 12.0, 7 / 12.0, 3 / 4.0}})
{
}

void SpaceAdventures::start()
{
    music.loop(packSound(adventures::music));
    scalingheight(movie[hand], 0.2).hide();
    layRocket(0.15, {W / 6, 7 * H / 12});
    obj_arr = numberedChildren(movie, adventures::star);
    std::ranges::copy(numberedChildren(movie, adventures::stone), std::back_inserter(obj_arr));
    for (const Clip& entry : obj_arr)
        addFlyer(entry, isStar(entry) ? 0.17 : 0.10);
    cornerBackButton();
    movie[victory].hide();
    scrollSpace();
    movie[rocket].gotoAndStop(intact);
    sounds.play(packSound(pick));
    steer(numberedChildren(movie, sky), [this] { startGame(); });
}

/// Every so often a star, more often than a stone, drawn among the free ones of its kind; a star takes the next word
/// of the run's order, which comes round again after the last.
void SpaceAdventures::startGame()
{
    words = shuffled(random, sightWordList6);
    sounds.play(packSound(instruction));
    for (const Clip& entry : obj_arr)
        entry.setX(1.5 * W);
    movie[score].field(scoreText).setText("Score : 0");
    movie[rocket].gotoAndStop(intact).show();
    const auto launch = [this] {
        const bool star = random.uniform() < starChance;
        flyers.sendAmong([star](const Clip& entry) { return isStar(entry) == star; },
                         [this](const Clip& entry) {
                             entry.gotoAndStop(random.randomRange(1, adventures::looks));
                             if (isStar(entry))
                                 entry[plate][plateClip].field(plateText).setText(
                                     std::string{words[word_count++ % words.size()]});
                         });
    };
    launch();
    stn_timer = scope.every(1250ms, launch);
    flyers.fly();
    watchHits();
}

/// A star is hit by its word plate, a stone by itself.
void SpaceAdventures::watchHits()
{
    hitTests = scope.eachFrame([this] {
        const Clip box = movie[rocket][explosionClip][hitBox];
        for (const Clip& entry : obj_arr) {
            if (entry.visible() && (isStar(entry) ? entry[plate] : entry).overlaps(box))
                isStar(entry) ? starHit(entry) : stoneHit(entry);
        }
    });
}

/// The star bursts into its word. The fifth brings the praise, and the end event is the last thing that the game does.
void SpaceAdventures::starHit(const Clip& star)
{
    const std::string word = star[plate][plateClip].field(plateText).text();
    sounds.play(packSound(word));
    sounds.play(packSound(chime));
    burstAt(star.position(), adventures::burst, star.frame(), burstEnd)[adventures::burst][burstWord]
        .field(burstText)
        .setText(word);
    flyers.recall(star.setX(1.5 * W));
    if (++right_cnt != starsToWin)
        return;
    const std::string_view praise = random.pick(vict_arr);
    const Clip victoryAnimation = movie[victory].show().gotoAndPlay(1);
    victoryAnimation.field(praiseText).setText(std::string{praise});
    sounds.play(packSound(praise));
    timelines.atFrame(victoryAnimation, praiseEnd, [this] {
        movie[victory].hide();
        stn_timer.cancel();
        hitTests.cancel();
        finish();
    });
}

/// The tests pause until the flash is over, but those left of this frame's pass are still made; the rocket is sooty
/// from then on.
void SpaceAdventures::stoneHit(const Clip& stone)
{
    hitTests.cancel();
    flyers.recall(stone.setX(1.5 * W));
    const Clip ship = movie[rocket].gotoAndStop(hit);
    const Clip explosion = ship[explosionClip].gotoAndPlay(1);
    sounds.play(packSound(adventures::explosion));
    timelines.atFrame(explosion, explosionEnd, [ship, explosion] {
        explosion.stop();
        ship.gotoAndStop(sooty);
    });
    const Clip flash = movie[wrong].show().gotoAndPlay(1);
    timelines.atFrame(flash, flashEnd, [this, flash] {
        flash.stop().hide();
        watchHits();
    });
}

} // namespace zunto
