/*
 * Runs a fishing game in two variants set by its rules: several words asked for in turn, or one
 * right word among decoys. newRound deals the words to the fish and starts onEnter, which moves
 * the fish, the returning hook and the line on each frame. A drop goes through release to onUp,
 * which only notes a catch or a loss; pullPending or gameOverPending then waits until the hook is
 * home, where onRest acts on it. From there goToNext or onReply leads to the next word, round or
 * game, or to the finale.
 */
#include "games/spelling/fishing.h"
#include "games/spelling/contract.h"

#include "games/kit/draws.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/sight_words.h"

#include <fmt/core.h>

#include <cmath>

namespace zunto {

namespace fishing = spelling::fishing;
namespace {

constexpr double dartShare = 0.1; ///< Of the screen's height, in a frame.
constexpr double backShare = 0.05; ///< Of the way home, in a frame.
constexpr double homeShare = 0.02; ///< Of the way home, within which the hook is home.
constexpr double shortRelease = 0.1; ///< Of the screen's height: nearer than this the hook is home at once.
constexpr int pullFrom = 7;
constexpr int cheerFrame = 4;
constexpr int cryingFrame = 6;
constexpr Duration repeatAfter = 5000ms;
constexpr Duration bobLeg = 1500ms;
constexpr int spacingTries = 20;

double length(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

} // namespace

const FishingRules sightWordFishing{.pack = fishing::pack,
                                    .fishHeight = 0.12,
                                    .tails = false,
                                    .shoal = Shoal::Rows,
                                    .asking = Asking::EachInTurn,
                                    .words = sightWordList1,
                                    .instruction = fishing::sightWords::instruction,
                                    .wrong = fishing::sightWords::wrong,
                                    .whistle = fishing::sightWords::whistle,
                                    .cheers = {fishing::sightWords::burst, fishing::sightWords::cheer},
                                    .lives = 3,
                                    .cornerBack = true};

const FishingRules verbFishing{.pack = fishing::verbs::pack,
                               .fishHeight = 0.18,
                               .tails = true,
                               .shoal = Shoal::Spaced,
                               .asking = Asking::OneAmongDecoys,
                               .words = verbWordList,
                               .decoys = nounWordList,
                               .rounds = 3,
                               .instruction = fishing::verbs::instruction,
                               .ownSounds = false,
                               .wrong = "emotions/UhohLady1",
                               .whistle = "whistle/Whistle18",
                               .cheers = {"laugh/LaughCartoon7", "other sounds/BalloonBurst2", "emotions/Cheerkids1"},
                               .praise = true,
                               .landing = "boing/Boing1",
                               .teaches = true};

// The pull lies within frame 2 of the moments clip, so that frame must be current before this is
// called.
Clip FishingGame::aniMonster() const
{
    return movie[fishing::moments][fishing::pulling][fishing::pull];
}

void FishingGame::start()
{
    boat = movie[fishing::boat];
    adjustment = boat.height();
    if (rules.teaches) {
        sounds.stopAll();
        scalingwidth(movie[fishing::verbs::panel].gotoAndStop(1), 0.5).hide();
        scalingheight(movie[fishing::verbs::hand], 0.1).hide().setInput(Input::None);
    }
    if (rules.asking == Asking::OneAmongDecoys)
        fitCentred(movie[fishing::verbs::stars].gotoAndStop(1), 1.01).hide();
    movie[fishing::moments].gotoAndStop(1)[fishing::idle][fishing::hook].gotoAndStop(1);
    layOut();
    if (rules.cornerBack)
        cornerBackButton();
    music.loopOnceLoaded(packSound(fishing::music));
    onBegin();
}

void FishingGame::layOut()
{
    const Clip bg = fitCentred(movie[fishing::background], 1.0);
    hook = boat[fishing::hook].gotoAndStop(1);
    boat.clearDrawing().show(); // The line would count in its size.
    for (const Clip& boats : {boat, movie[fishing::moments]})
        placing(scalingheight(boats, 0.4), 0.05 * W, 0.6 * H);
    for (const char* cover : {fishing::lose, fishing::finale, fishing::wrongFlash})
        fitCentred(movie[cover], 1.01);
    movie[fishing::wrongFlash].gotoAndStop(1).hide();
    placing(movie[fishing::farBackground], bg.x() + 0.99 * bg.width(), H / 2);
    hook[fishing::glint].gotoAndStop(1);
}

/// A new game: the words are shuffled, and nothing is caught or lost yet.
void FishingGame::onBegin()
{
    unasked = shuffled(random, rules.words);
    round = 0;
    wrongCatches = 0;
    newRound();
}

// The order matters: yy is the height to which the tutorial's bob returns, so it is read before
// Tutorial1 starts moving the hook. watch comes last, because it records the hook's rest and
// starts moving the fish that enterPlay has placed.
void FishingGame::newRound()
{
    caughtCount = 0;
    yy = hook.y();
    if (rules.teaches) {
        if (firstTimeGame)
            Tutorial1();
        movie[fishing::verbs::life].gotoAndStop(1);
        tutorialTimer();
    }
    readyTheBoat();
    armHook();
    const std::vector<std::string_view> words = deal();
    enterPlay(words);
    const Point tip = boat[fishing::rodTip].position();
    watch(rules.teaches ? tip + Point{0.01 * adjustment, -0.06 * adjustment} : tip);
}

void FishingGame::readyTheBoat()
{
    hook[fishing::glint].gotoAndPlay(1);
    movie[fishing::moments].gotoAndStop(1).gotoAndStop(2);
    aniMonster().gotoAndStop(pullFrom);
    for (const char* part : {fishing::moments, fishing::lose, fishing::finale})
        movie[part].hide();
    movie[fishing::finale].gotoAndStop(1);
}

// In turn, the first fishInPlay words are asked and then rotated to the back: with a b c d e and
// three fish, the first round asks a b c and leaves d e a b c. The list must hold at least
// fishInPlay words.
std::vector<std::string_view> FishingGame::deal()
{
    const Clip prompt = movie[fishing::background][fishing::prompt];
    if (rules.asking == Asking::EachInTurn) {
        asked.assign(unasked.begin(), unasked.begin() + std::ptrdiff_t(rules.fishInPlay));
        std::rotate(unasked.begin(), unasked.begin() + std::ptrdiff_t(rules.fishInPlay), unasked.end());
        askWord();
        return shuffled(random, asked);
    }
    instruction = sounds.play(packSound(rules.instruction));
    const std::vector<std::string_view> right = shuffled(random, rules.words);
    const std::vector<std::string_view> wrong = shuffled(random, rules.decoys);
    asked = {right.at(std::size_t(random.randomRange(0, int(right.size()) - 1)))};
    std::vector<std::string_view> words = asked;
    while (words.size() < rules.fishInPlay)
        words.push_back(wrong.at(std::size_t(random.randomRange(0, int(wrong.size()) - 1))));
    prompt.field(fishing::promptField).setText(std::string{asked.front()}).hide();
    return shuffled(random, words);
}

/// The instruction, and then the word.
void FishingGame::askWord()
{
    const std::string_view word = asked.at(caughtCount);
    movie[fishing::background][fishing::prompt]
        .field(fishing::promptField)
        .setText(fmt::format("Fish The Word : {}", word));
    instruction = sounds.play(packSound(rules.instruction), [this, word] { sounds.play(packSound(word)); });
}

// The position k of a fish is shared by inPlay, labels and the tap handler, so the three must keep
// the same order. Fish beyond the words dealt stay parked off the screen at (-W, -W).
void FishingGame::enterPlay(const std::vector<std::string_view>& words)
{
    std::vector<Clip> fish = movie.childrenContaining(fishing::fish);
    for (const Clip& each : fish) {
        scalingheight(each.moveTo({-W, -W}).gotoAndStop(1), rules.fishHeight);
        each.setInput(Input::Normal);
    }
    fish.resize(std::min(fish.size(), words.size()));
    inPlay.clear();
    labels.assign(words.begin(), words.end());
    for (std::size_t k = 0; k < fish.size(); ++k) {
        // The look first: a body of another look is another picture, which would lose the turn.
        fish[k].gotoAndStop(random.randomRange(1, fish[k].frameCount()));
        Fish swimmer{fish[k]};
        face(swimmer, facing(swimmer) * (k % 2 == 0 ? 1 : -1));
        fish[k].field(fishing::label).setText(labels[k]);
        swimmer.speed = randomRange(0.005 * H, 0.006 * H);
        inPlay.push_back(swimmer);
        scope.onTap(fish[k], [this, k] { fn_hook(k); });
    }
    for (const Clip& background : movie.childrenContaining(fishing::background))
        scalingheight(background, 1.01);
    placedX.clear();
    for (std::size_t k = 0; k < inPlay.size(); ++k) {
        const Point place = placeOf(k);
        placing(inPlay[k].clip, place.x, place.y);
    }
}

/// Spaced fish keep two fish widths from the one before where the screen has room; else they stand where the last
/// draw fell.
Point FishingGame::placeOf(std::size_t k)
{
    if (rules.shoal == Shoal::Rows) {
        const double x = randomRange(0.1 * W, 0.9 * W);
        // The rows lie 0.06 H apart, from the bottom up: fish 0 at 0.93 H, fish 1 at 0.87 H, fish
        // 2 at 0.81 H.
        return {x, 0.06 * H * (15.5 - double(k))};
    }
    const double apart = 2 * movie[contract::numbered(fishing::fish, 1)].width();
    double x = randomRange(0.1 * W, 0.9 * W);
    // The test of k comes first because placedX is empty for the first fish; the count of tries
    // ends the loop where no place is far enough.
    for (int again = 0; k > 0 && std::abs(x - placedX.back()) < apart && again < spacingTries; ++again)
        x = randomRange(0.1 * W, 0.9 * W);
    placedX.push_back(x);
    return {x, randomRange(0.7 * H, 0.93 * H)};
}

void FishingGame::armHook()
{
    scope.onPress(hook, [this] { onDragDown(); });
}

void FishingGame::disarmHook()
{
    scope.offPress(hook);
}

// The hook must be at home here, since its position becomes the rest to which releases return.
// goToNext and onReply stop the previous frame handler before a new round, so that the fish move
// once a frame.
void FishingGame::watch(Point from)
{
    lineStart = from;
    hook.gotoAndStop(1);
    rest = hook.position();
    returning = false;
    drawLine();
    enter = scope.eachFrame([this] { onEnter(); });
}

void FishingGame::stopWatching()
{
    enter.cancel();
}

/// The panel comes down, and a hand points at the hook while it bobs, until the child takes it.
void FishingGame::Tutorial1()
{
    firstTimeGame = false;
    tutorialShown = true;
    const Clip panel = movie[fishing::verbs::panel];
    panel.moveTo({W / 2, -panel.height() / 2}).show();
    scope.tween(panel, 1s, {.to = {.y = panel.height() / 2}});
    const Clip hand = movie[fishing::verbs::hand].show();
    const auto follow = [this, hand] { hand.moveTo(boat.toRoot(hook.position() + Point{0, hook.height() / 2})); };
    follow();
    handFollows = scope.eachFrame(follow);
    tweenDown();
}

// The two legs start each other at their ends, and each stores its tween in bob, so that
// onDragDown can kill whichever is running.
void FishingGame::tweenDown()
{
    bob = scope.tween(hook, bobLeg, {.to = {.y = H / 10}, .onEnd = [this] { tweenUp(); }});
}

void FishingGame::tweenUp()
{
    bob = scope.tween(hook, bobLeg, {.to = {.y = yy}, .onEnd = [this] { tweenDown(); }});
}

// A running timer is cancelled before the next is set, so one repeat at most is pending.
// RepeatSound sets it again when the instruction has ended, so the five seconds lie between two
// playings.
void FishingGame::tutorialTimer()
{
    tmr.cancel();
    tmr = scope.after(repeatAfter, [this] { RepeatSound(); });
}

void FishingGame::RepeatSound()
{
    instruction = sounds.play(packSound(rules.instruction), [this] { tutorialTimer(); });
}

void FishingGame::onDragDown()
{
    hook[fishing::glint].gotoAndStop(1);
    // Taking the hook on its way home ends that return, or onEnter would pull against the finger.
    returning = false;
    if (tutorialShown) {
        tutorialShown = false;
        bob.kill();
        handFollows.cancel();
        movie[fishing::verbs::hand].hide();
    }
    drag = scope.drag(hook, {.onDrop = [this] { release(); }});
}

// Whether the hook goes home at once or frame by frame is settled before the catch is judged, but
// arrive comes after it, because onRest must find the pending flag that onUp may have set. With H
// at 600, a drop less than 60 from the rest is a short one.
void FishingGame::release()
{
    drag.cancel();
    hook[fishing::glint].gotoAndStop(1);
    drawLine();
    offset = rest - hook.position();
    const bool atOnce = length(offset) < shortRelease * H;
    if (atOnce)
        hook.moveTo(rest);
    else
        returning = true;

    // A hook sent home at once is tested at its rest. Fish already caught are marked as leaving,
    // so they are not hooked again.
    std::vector<std::size_t> overlapping;
    for (std::size_t k = 0; k < inPlay.size(); ++k)
        if (inPlay[k].swim != Swim::Leaving && inPlay[k].clip.visible() && inPlay[k].clip.overlaps(hook))
            overlapping.push_back(k);
    if (!overlapping.empty())
        onUp(overlapping);
    if (atOnce)
        arrive();
}

// The list must not be empty. In turn, only the first fish under the hook counts; among decoys all
// of them do, and one right fish outweighs the wrong ones. With fish 1 and 3 under the hook and
// the wanted word on 3, the first way is a miss by fish 1, the second a catch of fish 3.
void FishingGame::onUp(const std::vector<std::size_t>& overlapping)
{
    const std::string_view wanted = asked.at(caughtCount);
    const auto judged = rules.asking == Asking::EachInTurn ? overlapping.begin() + 1 : overlapping.end();
    const auto right =
        std::find_if(overlapping.begin(), judged, [&](std::size_t fish) { return labels.at(fish) == wanted; });
    if (right == judged)
        return missed({overlapping.begin(), judged});
    instruction.stop();
    sounds.play(rules.asking == Asking::EachInTurn ? packSound(wanted) : packVoice(wanted));
    caught(*right);
    if (rules.asking == Asking::EachInTurn) {
        inPlay.at(*right).clip.hide();
        return;
    }
    for (std::size_t fish = 0; fish < inPlay.size(); ++fish)
        flee(fish, false);
    // A burst of stars over the screen.
    sounds.play(commonSound("Sfx/SfxWindChime1"));
    timelines.playAndHide(movie[fishing::verbs::stars].moveTo(centre()));
    tutorialTimer();
}

// A miss costs one life however many fish were touched, and with lives at zero the game can't be
// lost. The wrong sound plays once when words are asked in turn, but once for each fish among
// decoys.
void FishingGame::missed(const std::vector<std::size_t>& wrong)
{
    if (rules.asking == Asking::EachInTurn) {
        timelines.playAndHide(movie[fishing::wrongFlash]);
        sounds.play(sound(rules.wrong));
    }
    for (const std::size_t fish : wrong) {
        if (rules.asking == Asking::OneAmongDecoys)
            sounds.play(sound(rules.wrong));
        flee(fish);
    }
    if (rules.lives > 0 && ++wrongCatches == rules.lives) {
        gameOverPending = true;
        disarmHook(); // Nor can it catch the right fish on its way back.
    }
}

/// The hook comes home once after each release, however short the way.
void FishingGame::arrive()
{
    returning = false;
    hook.moveTo(rest);
    drawLine();
    onRest();
}

void FishingGame::onRest()
{
    if (gameOverPending)
        return callCrySound();
    if (pullPending)
        pull();
}

void FishingGame::onEnter()
{
    for (Fish& fish : inPlay)
        swim(fish);
    if (returning) {
        // Each step is a twentieth of the whole way, not of what is left, so the speed is steady:
        // after 19 steps 0.05 of the way remains, more than homeShare, and the 20th step brings
        // the hook in.
        hook.moveBy(offset * backShare);
        if (length(rest - hook.position()) < homeShare * length(offset))
            arrive();
    }
    drawLine();
}

// Swimming turns at the edges; Tapped darts to the edge ahead and then swims; Fleeing runs out
// past the edge and swims back in; Leaving has no way back, and lasts until the next deal replaces
// the fish.
void FishingGame::swim(Fish& fish) const
{
    const Clip& clip = fish.clip;
    const double direction = facing(fish);
    const double half = clip.width() / 2;
    switch (fish.swim) {
    case Swim::Swimming:
        clip.setX(clip.x() + direction * fish.speed);
        if (clip.x() > W - half)
            face(fish, -1);
        else if (clip.x() < half - 0.5)
            face(fish, 1);
        return;
    case Swim::Tapped:
        clip.setX(clip.x() + direction * dartShare * H);
        if ((direction > 0 && clip.x() > W - half) || (direction < 0 && clip.x() < half - 0.5)) {
            fish.swim = Swim::Swimming;
            face(fish, -direction);
        }
        return;
    case Swim::Fleeing: {
        clip.setX(clip.x() + direction * dartShare * H);
        const double beyond = half * fish.speed;
        if (clip.x() > W + beyond || clip.x() < -beyond) {
            fish.swim = Swim::Swimming;
            face(fish, clip.x() > W ? -1 : 1);
        }
        return;
    }
    case Swim::Leaving: clip.setX(clip.x() + direction * dartShare * H); return;
    }
}

// A tap makes only a swimming fish dart; one that flees or leaves keeps its course. The glint
// plays only while the hook is bare, on its frame 1.
void FishingGame::fn_hook(std::size_t number)
{
    if (hook.frame() == 1)
        hook[fishing::glint].gotoAndPlay(1);
    Fish& fish = inPlay.at(number);
    if (fish.swim == Swim::Swimming)
        fish.swim = Swim::Tapped;
}

// The sign of the horizontal scale is the only record of a fish's direction, and facing reads it
// from the body. The size is kept through abs, so turning a fish the way it already faces changes
// nothing.
void FishingGame::face(const Fish& fish, double direction) const
{
    for (const char* part : {fishing::body, fishing::tail}) {
        if (std::string_view{part} == fishing::tail && !rules.tails)
            continue;
        const Clip flipped = fish.clip[part];
        flipped.setScale(std::abs(flipped.scaleX()) * (direction < 0 ? -1 : 1), flipped.scaleY());
    }
}

double FishingGame::facing(const Fish& fish)
{
    return fish.clip[fishing::body].scaleX() < 0 ? -1 : 1;
}

void FishingGame::drawLine() const
{
    // The line is drawn inside the scaled boat, so its width is divided by the scale: at a scale
    // of 0.5 it is 2 units wide and shows as 1.
    const double pixel = 1 / std::abs(boat.scaleX());
    boat.clearDrawing().drawLine(lineStart, hook.position(), pixel, Colour::rgb(0x000000));
}

// Frame 1 of the hook is bare, so a look is shown one frame further on: a fish on frame 3 gives
// hook frame 4, while pull puts the pulled fish on frame 3 itself. The hook is disarmed so that no
// new drag can break off the return that leads to the pull.
void FishingGame::caught(std::size_t number)
{
    const Clip fish = inPlay.at(number).clip;
    look = fish.frame();
    fish.setY(-H);
    inPlay[number].swim = Swim::Leaving;
    disarmHook();
    hook.gotoAndStop(look + 1);
    ++caughtCount;
    pullPending = true;
}

void FishingGame::flee(std::size_t number, bool comesBack)
{
    inPlay.at(number).swim = comesBack ? Swim::Fleeing : Swim::Leaving;
}

// The moments clip stands in for the boat, which stays hidden until goToNext shows it for the next
// word, or layOut for the next round.
void FishingGame::pull()
{
    sounds.play(sound(rules.whistle));
    boat.hide();
    movie[fishing::moments].gotoAndStop(2).show();
    const Clip puller = aniMonster();
    puller[fishing::pulledFish].gotoAndStop(look);
    pullPending = false;
    timelines.atEnd(puller.gotoAndPlay(pullFrom), [this] { goToNext(); });
}

/// The next word of the round is asked for, or the next round is dealt, or the game is won.
void FishingGame::goToNext()
{
    boat.gotoAndStop(1);
    hook.gotoAndStop(1);
    aniMonster().gotoAndStop(pullFrom);
    if (caughtCount < asked.size()) {
        armHook();
        movie[fishing::moments].hide();
        boat.show();
        askWord();
        return;
    }
    // With three rounds, round becomes 1 and then 2, which deal again; at 3 the game is won.
    if (++round < rules.rounds) {
        stopWatching();
        for (int k = 1; k <= fishing::fishCount; ++k)
            movie.child(fishing::fish, k).show();
        layOut();
        return newRound();
    }
    celebrate();
}

void FishingGame::callCrySound()
{
    boat.hide();
    const Clip cry = movie[fishing::moments].gotoAndStop(cryingFrame).show()[fishing::crying];
    sounds.play(packSound(fishing::sightWords::crying));
    timelines.playOnce(cry, [this, cry] {
        cry.gotoAndStop(cry.frameCount() - 1);
        sounds.play(packSound(fishing::sightWords::tryAgain));
        const Clip lose = movie[fishing::lose].show();
        scope.onTap(lose[fishing::replay], [this] { onReply(); });
    });
}

// The tap is taken off because each loss adds it again. The pending loss must be cleared before
// the new game, or the hook's first return would bring the crying back.
void FishingGame::onReply()
{
    scope.offTap(movie[fishing::lose][fishing::replay]);
    sounds.play(packSound(fishing::sightWords::pick));
    stopWatching();
    boat.show();
    movie[fishing::moments].hide();
    gameOverPending = false;
    for (int k = 1; k <= fishing::fishCount; ++k)
        movie.child(fishing::fish, k).show();
    onBegin();
}

void FishingGame::celebrate()
{
    tmr.cancel();
    for (const std::string_view cheer : rules.cheers)
        sounds.play(sound(cheer));
    if (rules.praise)
        sounds.play(drawPraise(praiseVoices12));
    aniMonster().gotoAndStop(pullFrom); // Before the boat leaves the frame that holds it.
    const Clip aniBoat = movie[fishing::moments].gotoAndStop(cheerFrame).show();
    boat.hide();
    const Clip ani = movie[fishing::finale].show();
    timelines.playOnce(ani, [this, ani] {
        ani.hide().gotoAndStop(1);
        stopWatching();
        finish();
    });
    // Checked on each frame, so the landing sounds whenever the first child of the cheering boat
    // stands on that label.
    if (!rules.landing.empty())
        boing = scope.eachFrame([this, aniBoat] {
            if (aniBoat.childAt(0).label() == fishing::verbs::landing)
                sounds.play(sound(rules.landing));
        });
}

} // namespace zunto
