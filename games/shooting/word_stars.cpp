#include "games/shooting/word_stars.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"
#include "games/shooting/contract.h"

namespace zunto {
namespace {

using namespace shooting;
using namespace shooting::adventures;

bool isStar(const Clip& entry)
{
    return entry.name().starts_with(adventures::star);
}

} // namespace

void WordStars::start()
{
    music.loop(packSound(adventures::music));
    scalingheight(movie[hand], 0.2).hide();
    layRocket(0.15, {W / 6, 7 * H / 12});
    for (const char* kind : {adventures::star, adventures::stone}) {
        for (const Clip& entry : numberedChildren(movie, kind))
            addFlyer(entry, isStar(entry) ? 0.17 : 0.10);
    }
    cornerBackButton();
    movie[victory].hide();
    scrollSpace();
    movie[rocket].gotoAndStop(intact);
    sounds.play(packSound(pick));
    steer(numberedChildren(movie, sky), [this] { startGame(); });
}

/// Every so often a star, more often than a stone, drawn among the free ones of its kind; a star takes the next word
/// of the run's order, which comes round again after the last. A star is hit by its word plate, a stone by itself.
void WordStars::startGame()
{
    words = shuffled(random, rules.words);
    sounds.play(packSound(instruction));
    for (const char* kind : {adventures::star, adventures::stone}) {
        for (const Clip& entry : numberedChildren(movie, kind))
            entry.setX(1.5 * W);
    }
    movie[score].field(scoreText).setText("Score : 0");
    movie[rocket].gotoAndStop(intact).show();
    const auto kind = [this]() -> Accepts {
        const bool star = random.uniform() < rules.starChance;
        return [star](const Clip& entry) { return isStar(entry) == star; };
    };
    launchEvery(rules.period, kind, [this](const Clip& entry) {
        entry.gotoAndStop(random.randomRange(1, adventures::looks));
        if (isStar(entry))
            entry[plate][plateClip].field(plateText).setText(std::string{words[word_count++ % words.size()]});
    });
    flyers.fly();
    watchHits(
        movie[rocket][explosionClip][hitBox], [](const Clip& entry) { return isStar(entry) ? entry[plate] : entry; },
        [this](const Clip& entry) { isStar(entry) ? starHit(entry) : stoneHit(entry); });
}

/// The star bursts into its word. The last brings the praise, and the end event is the last thing that the game does.
void WordStars::starHit(const Clip& star)
{
    const std::string word = star[plate][plateClip].field(plateText).text();
    sounds.play(packSound(word));
    sounds.play(packSound(chime));
    burstAt(star.position(), adventures::burst, star.frame(), burstEnd)[adventures::burst][burstWord]
        .field(burstText)
        .setText(word);
    flyers.recall(star.setX(1.5 * W));
    if (++right_cnt != rules.starsToWin)
        return;
    const std::string_view praise = random.pick(rules.praise);
    const Clip victoryAnimation = movie[victory].show().gotoAndPlay(1);
    victoryAnimation.field(praiseText).setText(std::string{praise});
    sounds.play(packSound(praise));
    timelines.atFrame(victoryAnimation, praiseEnd, [this] {
        movie[victory].hide();
        stopLaunches();
        pauseHits();
        finish();
    });
}

/// The tests pause until the flash is over, but those left of this frame's pass are still made; the rocket is sooty
/// from then on.
void WordStars::stoneHit(const Clip& stone)
{
    pauseHits();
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
        resumeHits();
    });
}

const WordStarRules sightWordStars{
    .pack = pack,
    .words = sightWordList6,
    .flight = {.speed = 0.02, .entry = 1.1, .lanes = {1 / 4.0, 5 / 12.0, 7 / 12.0, 3 / 4.0}},
    .praise = vict_arr,
};

} // namespace zunto
