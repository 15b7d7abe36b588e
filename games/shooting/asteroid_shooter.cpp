/*
 * Sends asteroids across the screen for the child to shoot by tapping, until enough right ones are
 * hit. start writes the words, lays out the screen and begins the launches; from there the game
 * runs on taps and timers. A right tap fires the beam, plays the burst and hands the asteroid back
 * to flyers, while a wrong one only shows its mark for a moment. win stops the launches before the
 * victory animation, and finale closes the game as the rules say.
 */
#include "games/shooting/asteroid_shooter.h"

#include "games/shooting/contract.h"

#include "games/kit/bearing.h"
#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"

#include <fmt/format.h>

namespace zunto {
namespace {

using namespace shooting;

// Fractions of H on each frame.
constexpr double asteroidSpeed = 0.015;

} // namespace

// Within the initialisers rules means the parameter, so the base class can take values from it
// before the member of that name is set.
AsteroidShooter::AsteroidShooter(Stage& stage, const AsteroidRules& rules)
    : SpaceGame(stage, rules.pack, {.speed = asteroidSpeed, .entry = rules.entry}), rules(rules)
{
}

std::vector<double> AsteroidShooter::lanes() const
{
    std::vector<double> heights = rules.lanes;
    for (double& each : heights)
        each *= H;
    return heights;
}

void AsteroidShooter::start()
{
    // Placed before setUp, so that the button is there even when setUp returns false and nothing
    // else starts.
    if (rules.backInCorner) {
        cornerBackButton();
        buttons().back().show();
    }
    if (!setUp())
        return;
    if (rules.words) {
        // The words are written once, here. dress leaves them alone, so an asteroid keeps its word
        // from launch to launch.
        for (const Clip& each : numberedChildren(movie, shooting::asteroid)) {
            const WordList words = right(each) ? rules.words->rightWords : rules.words->wrongWords;
            each.field(asteroidText).setText(std::string{random.pick(words)});
        }
    }
    music.loop(packSound(rules.music));
    sounds.play(packSound(rules.instruction));
    layOut();
    switch (rules.finale) {
    case AsteroidFinale::Confetti: ending.hide(fitCentred(movie[confetti], 1.01)); break;
    case AsteroidFinale::ConfettiOnce: fitCentred(movie[confetti], 1.01).hide(); break;
    case AsteroidFinale::Victory: break;
    }
    showQuestion();
    launchAll();
}

/// Space and the rocket, the banner and the beam, and every asteroid waiting, on the lanes.
void AsteroidShooter::layOut()
{
    std::vector<double> heights = lanes(); // Before the banner is scaled, which a game's lanes may go by.
    // Counted before the vector is moved into flyers below. With pairs there has to be at least
    // one lane, as sendOne takes a remainder by this count.
    laneCount = int(heights.size());
    scrollSpace();
    layRocket(0.17, {W / 4, H / 2});
    placing(scalingheight(movie[question], 0.15), W / 2, 0.01 * H);
    scalingheight(movie[beam], 0.01);

    obj_arr = numberedChildren(movie, shooting::asteroid);
    for (const Clip& each : obj_arr) {
        addFlyer(each, rules.height);
        scope.onTap(each, [this, each] { tapped(each); });
    }
    flyers.setCentres(std::move(heights));
    flyers.fly();
}

void AsteroidShooter::showQuestion()
{
    const Clip shown = movie[question];
    const auto write = [this, shown] {
        shown[questionCard].field(questionText).setText(fmt::format(fmt::runtime(rules.banner), asked));
    };
    if (!rules.bannerDropsIn)
        return write();
    banner = timelines.playOnce(shown, [shown, write] {
        shown.stop();
        write();
    });
}

void AsteroidShooter::dress(const Clip& asteroid)
{
    asteroid[looksOf].gotoAndStop(random.randomRange(1, looks));
    if (rules.words)
        asteroid[rules.words->wrongMark].hide();
}

bool AsteroidShooter::right(const Clip& asteroid) const
{
    // With a words->right of 4, numbers 1 to 4 are right and higher ones wrong; without words
    // every asteroid is right.
    return !rules.words || numberOf(asteroid) <= rules.words->right;
}

std::string AsteroidShooter::carried(const Clip& asteroid) const
{
    return rules.words ? asteroid.field(asteroidText).text() : asked;
}

void AsteroidShooter::missed(const Clip& asteroid)
{
    if (!rules.words)
        return;
    const Clip mark = asteroid[rules.words->wrongMark].show();
    sounds.play(commonSound(rules.words->wrongSound));
    scope.after(500ms, [mark] { mark.hide(); });
}

void AsteroidShooter::launchAll()
{
    if (!rules.pairs) {
        launchEvery(rules.period, [this](const Clip& sent) { dress(sent); });
        return;
    }
    sendOne(true);
    // Each period brings a wrong one and, after the pause in rules.pairs, a right one. The pause
    // has its own timer, which win cancels too, since it may be pending when the period is
    // stopped.
    pairLaunches = scope.every(rules.period, [this] {
        sendOne(false);
        secondOfPair = scope.after(*rules.pairs, [this] { sendOne(true); });
    });
}

/// A right one takes the lane after the last; a wrong one, a lane drawn at random. Where none of its kind is free,
/// the launch is skipped.
void AsteroidShooter::sendOne(bool rightOne)
{
    // Random draws move lastLane as well, so a right one takes the lane after the wrong one before
    // it: with 4 lanes, a wrong one in lane 3 is followed by lane 0. The lane advances even when
    // the launch is then skipped.
    lastLane = rightOne ? (lastLane + 1) % laneCount : random.randomRange(0, laneCount - 1);
    const auto sent =
        drawWhere(random, obj_arr, [&](const Clip& it) { return right(it) == rightOne && flyers.waiting(it); });
    if (sent)
        flyers.send(*sent, lastLane, [this](const Clip& it) { dress(it.gotoAndStop(1)); });
}

void AsteroidShooter::tapped(const Clip& asteroid)
{
    if (!right(asteroid))
        return missed(asteroid);
    const std::string word = carried(asteroid);
    for (const std::string_view sound : rules.hitSounds)
        sounds.play(sound.empty() ? packVoice(word) : commonSound(sound));
    dressBurst(asteroid, word);
    shoot(asteroid);
    // Equality, not "at least": a hit counted later goes past hitsToWin, and win is not run a
    // second time.
    if (++hits == rules.hitsToWin)
        return win();
    if (hits < rules.hitsToWin && rules.bannerDropsIn)
        showQuestion();
}

void AsteroidShooter::dressBurst(const Clip& asteroid, const std::string& word)
{
    movie[blast][looksOf].gotoAndStop(asteroid[looksOf].frame());
    if (!std::string_view{rules.burstWord}.empty())
        movie[blast][prize].field(rules.burstWord).setText(word);
}

void AsteroidShooter::shoot(const Clip& asteroid)
{
    const Point from = movie[rocket].position();
    const Point target = asteroid.position();
    const Clip light = movie[beam].moveTo(from).setRotation(bearing(from, target));
    light.setWidth(distance(from, target)).show();
    timelines.playOnce(light[beamPlay], [light] { light.hide(); });
    if (std::string_view{rules.burst}.empty())
        timelines.burst(movie[blast], target);
    else
        burstAt(target, rules.burst);
    flyers.recall(asteroid);
}

void AsteroidShooter::win()
{
    flyers.halt();
    stopLaunches();
    pairLaunches.cancel();
    secondOfPair.cancel();
    for (const Clip& each : obj_arr)
        scope.tween(each, 1500ms, {.to = {.scale = 0}, .onEnd = [this, each] { flyers.recall(each.setX(1.5 * W)); }});
    const Clip victoryAnimation = movie[victory].show();
    // Victory has its cheer here, with the animation; ConfettiOnce has it in finale, with the
    // confetti.
    if (rules.finale == AsteroidFinale::Victory) {
        victoryAnimation.gotoAndPlay(1);
        ending.cheer();
    }
    timelines.atEnd(victoryAnimation, [this, victoryAnimation] {
        victoryAnimation.hide();
        finale();
    });
}

void AsteroidShooter::finale()
{
    if (rules.finale == AsteroidFinale::Victory)
        return finish();
    sounds.play(commonVoice(rules.praise));
    if (rules.finale == AsteroidFinale::Confetti)
        return ending.confetitycode(movie[confetti], {.confetti = {.raised = true}});
    ending.cheer();
    timelines.playOnce(movie[confetti], [this] {
        movie[confetti].gotoAndStop(1).hide();
        finish();
    });
}

// The divisors are doubles because 1 / 3 in whole numbers is 0, which would put that lane at the
// top. At H = 600 the lanes lie at 200, 300, 400 and 500.
const AsteroidRules letterAsteroids{
    .pack = letters::key,
    .hitsToWin = 5,
    .lanes = {1 / 3.0, 1 / 2.0, 2 / 3.0, 5 / 6.0},
    .banner = "Shoot the asteroids",
    .praise = letters::praise,
};

// The banner drops in at the start and again after hits 1 to 4; the fifth hit goes to win instead.
const AsteroidRules colourAsteroids{
    .pack = colours::key,
    .hitsToWin = 5,
    .lanes = {1 / 4.0, 5 / 12.0, 7 / 12.0, 3 / 4.0},
    .banner = "Shoot the {} asteroid",
    .bannerDropsIn = true,
    .hitSounds = {hitVoice, "Sfx/Sfx8"},
    .burst = colours::burst,
    .finale = AsteroidFinale::Victory,
};

// Setting words is what makes a wrong tap possible, and pairs keeps both kinds coming: a noun each
// 3.5 seconds and a verb 0.7 seconds after it. The burst shows the verb that was hit, in the field
// that burstWord names.
const AsteroidRules verbAsteroids{
    .pack = verbs::key,
    .hitsToWin = 10,
    .entry = 1.5,
    .height = 0.2,
    .period = 3500ms,
    .pairs = 700ms,
    .instruction = verbs::instruction,
    .banner = "Shoot the verbs",
    .backInCorner = false,
    .hitSounds = {"Sfx/Sfx8", hitVoice, "Sfx/SfxWindChime4"},
    .words = AsteroidWords{.right = verbs::verbAsteroids,
                           .rightWords = verbWordList,
                           .wrongWords = nounWordList,
                           .wrongMark = verbs::wrongMark,
                           .wrongSound = "Sfx/SfxComputerError3"},
    .burstWord = verbs::prizeText,
    .finale = AsteroidFinale::ConfettiOnce,
    .praise = "wonderful_Voxa",
};

} // namespace zunto
