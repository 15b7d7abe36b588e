/*
 * Runs a drag-and-throw quiz as a chain of callbacks. Once the screen is laid out, a question
 * deals words to the cards; a card dropped on the sling is judged at once, but its fruit waits for
 * the sling's release label before it flies. The landing then leads through the monster's clips to
 * a next question, a retry or the end. The verdict, the kind of miss and the two flight points are
 * members shared by these steps, so one throw at a time may be under way: the cards are withdrawn
 * at the drop and offered again afterwards.
 */
#include "games/shooting/catapult_game.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/praise.h"

#include <fmt/format.h>

namespace zunto {
namespace {

using namespace shooting::catapult;

// Parts of W and H, indexed by a card's number less one.
constexpr std::array<Point, cards> homes{Point{0.25, 0.9}, {0.5, 0.9}, {0.75, 0.9}};

/// The splash that matches the colour of a fruit: the red ones take the second, the yellow ones the third.
int splashOf(int fruit)
{
    switch (fruit) {
    case 1:
    case 2:
    case 6:
    case 9: return 2;
    case 4:
    case 7: return 3;
    default: return 1;
    }
}

/// The picture of a fruit: the numbers below 1 show the first.
int pictureOf(int fruit)
{
    return std::max(1, fruit);
}

} // namespace

// The pack comes on its own because `rules.pack` may be null. The rules are copied, but the
// strings and the span of effects that they point to are not, so those must outlive the game.
CatapultGame::CatapultGame(Stage& stage, std::string_view pack, CatapultRules rules)
    : Game(stage, pack, ScreenForm::Plain), rules(rules)
{
}

void CatapultGame::start()
{
    if (!setUp())
        return;
    if (!rules.words.empty())
        return begin(); // Each question of the list says the instruction itself.
    // `rightVoice` is asked for in the callback, not here, so it speaks the target as it stands
    // once the instruction is over.
    if (rules.asksAloud)
        sounds.play(packSound(rules.instruction), [this] { sounds.play(rightVoice()); });
    else
        sounds.play(packSound(rules.instruction));
    begin();
}

/// Three different words, one of them asked for, and the instruction followed by that word; or what the game deals.
void CatapultGame::drawQuestion()
{
    // `deal` must come first, since it sets the `target` that the banner takes: with "B", "Feed
    // The Letter {}" becomes "Feed The Letter B". A banner without "{}" is shown unchanged.
    if (rules.words.empty()) {
        opt_random = deal();
        movie[question].field(questionText).setText(fmt::format(fmt::runtime(rules.banner), target));
        return;
    }
    opt_random.clear();
    const int count = int(rules.words.size());
    // Named in full because the member `cards` hides the constant. The list must hold at least
    // this many words, or the pick below would index past the end of `opt_random`.
    const int shown = shooting::catapult::cards;
    for (const std::string_view word : shuffled(random, randomSubsetOfArray(random, rules.words, 0, count - 1, shown)))
        opt_random.emplace_back(word);
    target = opt_random[std::size_t(random.randomRange(0, shown - 1))];
    movie[question].field(questionText).setText(rules.ask + target);
    // Both channels are kept, the instruction's now and the word's when it starts, so that
    // `pickedUp` can silence whichever is sounding.
    talking = {sounds.play(packSound(rules.instruction), [this] { talking.push_back(sounds.play(rightVoice())); })};
}

void CatapultGame::pickedUp(const Clip& card)
{
    if (!rules.saysCards)
        return;
    for (const Channel& it : talking)
        it.stop();
    talking = {sounds.play(voiceOf(card.field(cardText).text()))};
}

// The layout comes before the first question, because `startGame` relies on the cards and scales
// that `fn_levelSelect` collects.
void CatapultGame::begin()
{
    if (rules.back == CatapultBack::Placed)
        placing(scalingheight(buttons().back(), 0.12), 0.02 * W, 0.01 * W).show();
    else if (rules.back == CatapultBack::InCorner) {
        cornerBackButton();
        buttons().back().show();
    }
    music.loop(packSound(shooting::catapult::music));
    fn_levelSelect();
    startGame();
}

Location CatapultGame::effect(std::string_view folderAndName) const
{
    if (!rules.effectsFromPack)
        return commonSound(folderAndName);
    // Keeps what follows the last slash: "whistle/Whistle19" becomes "Whistle19". Without a slash,
    // `rfind` gives `npos`, which plus one wraps to 0, and the whole name is kept.
    return packSound(folderAndName.substr(folderAndName.rfind('/') + 1));
}

void CatapultGame::fn_levelSelect()
{
    movie.gotoAndStop(rules.screen);
    placing(scalingheight(movie[background], 1), 0.5 * W, 0.5 * H);
    if (rules.confettiScene)
        placing(scalingheight(movie[ground], 0.24), 0.5 * W, 0.8 * H);
    cards = numberedChildren(movie, card);
    // Entry k belongs to `cards[k]` and is the size to which that card zooms in. The entries are
    // appended, so this layout is meant to run once per game.
    for (const Clip& it : cards)
        cardScales.push_back(scalingheight(it, rules.cardHeight).scaleX());
    const Clip eater = placing(scalingheight(movie[monster], 0.4), 0.98 * W, rules.monsterY * H);
    placing(scalingheight(movie[sling], 0.38), 0.2 * W, rules.slingY * H);
    for (const Clip& it : numberedChildren(movie, splash)) {
        scalingheight(it, 0.1);
        // The monster must be scaled by now, as its width sets x. A splash is 0.1 H high, so 6.6
        // heights put it at 0.66 H.
        placing(it, W - eater.width() / 3.2, 6.6 * it.height());
    }
    const Clip banner = scalingheight(movie[question], rules.questionHeight);
    placing(banner, 0.5 * W, rules.questionY ? *rules.questionY * H : banner.height() / 2);
    if (rules.unusedBoard)
        movie[rules.unusedBoard].hide();
    if (rules.title.clip) {
        const Clip title = scalingheight(movie[rules.title.clip], rules.title.height);
        // Starts out of sight, one height above the edge, and slides to half a height below it:
        // for 0.06 H, from -0.06 H to 0.03 H.
        placing(title, 0.5 * W, -title.height());
        scope.tween(title, 1s, {.to = {.y = title.height() / 2}});
    }
    if (rules.finale.clip)
        placing(scalingheight(movie[rules.finale.clip], 1.01), 0.5 * W, 0.5 * H).gotoAndStop(1).hide();
    // `fn_wining` plays the confetti whatever this flag says, so rules that turn it off need
    // another end, such as a finale clip.
    if (!rules.confettiScene)
        return;
    placing(scalingheight(movie[confetti], 1.01), 0.5 * W, 0.5 * H).gotoAndStop(1).hide();
    if (rules.showsDimmer)
        placing(scalingheight(movie[dimmer], 1.01), 0.5 * W, 0.5 * H).hide();
}

/// At rest, loaded with the question's fruit: its bucket is made afresh on the first frame.
void CatapultGame::restSling() const
{
    movie[sling].gotoAndStop(1)[innerFruit].gotoAndStop(pictureOf(currentLevel));
}

Point CatapultGame::home(const Clip& card) const
{
    // The card's number must be 1 to 3, which is not checked; card 2 rests at 0.5 W, 0.9 H.
    const Point at = homes[std::size_t(numberOf(card) - 1)];
    return {at.x * W, at.y * H};
}

void CatapultGame::startGame()
{
    if (rules.cardsZoomIn) {
        sounds.play(effect("whistle/Whistle19"));
        for (std::size_t k = 0; k < cards.size(); ++k)
            scope.tween(cards[k].show(), 1s,
                        {.from = {.scale = 0}, .to = {.scale = cardScales[k]}, .ease = Ease::BounceOut});
    }
    // Drawn before the cards, the sling and the hint, which all depend on it.
    currentLevel = random.randomRange(rules.firstFruit, rules.lastFruit);
    for (const Clip& it : cards)
        it.moveTo(home(it)).show()[cardFruit].gotoAndStop(pictureOf(currentLevel));
    offerCards();
    movie[monster].gotoAndStop(1);
    restSling();
    drawQuestion();
    // Needs a text for each card. The base `deal` returns none, so a game without a list of words
    // must override it.
    for (std::size_t k = 0; k < cards.size(); ++k)
        cards[k].field(cardText).setText(opt_random[k]);
    // Read while the sling is at rest, in the movie's coordinates, in which the flying fruit is
    // moved.
    pt1 = movie[sling][startMarker].toRoot();
    scalingheight(movie[flyingFruit], rules.flyingHeight).moveTo(pt1).hide();
    for (const Clip& it : numberedChildren(movie, splash))
        it.hide();
    dragHand_fn();
}

/// With the first fruit the hand shows the way from the right card to the catapult, over and over.
void CatapultGame::dragHand_fn()
{
    const Clip dragHand = scalingheight(movie[hand], 0.1);
    // Found by its text, so the cards must have theirs before the hint is asked for.
    const auto right = std::ranges::find_if(cards, [&](const Clip& it) { return it.field(cardText).text() == target; });
    if (!hints() || right == cards.end()) {
        hint.dismiss();
        dragHand.hide();
        return;
    }
    hint.glide(dragHand, home(*right), {rules.hintEndX * W, 0.61 * H}, 2s, Ease::Linear);
}

void CatapultGame::offerCards()
{
    for (const Clip& it : cards)
        dragging.offer(it, {.onPickUp = [this](const Clip& held) { pickedUp(held); },
                            .judge =
                                [this](const Clip& held) {
                                    return held.overlaps(movie[sling]) ? fn_check(held) : Drop::Returned;
                                }});
}

// Judges the drop and prepares the throw. The card counts as taken even when it is wrong: it is
// hidden here, and `fn_splat` puts it back.
Drop CatapultGame::fn_check(const Clip& card)
{
    hint.dismiss();
    movie[hand].hide();
    missKind = shuffled(random, std::array{1, 2, 3}).front();
    movie[sling][innerFruit].gotoAndStop(pictureOf(currentLevel));
    sounds.play(effect("Sfx/Sfx pick"));
    for (const Clip& it : cards)
        dragging.withdraw(it);
    movie[sling].gotoAndPlay(1);
    opt = card;
    flag = card.field(cardText).text() == target;
    const Clip eater = movie[monster];
    if (flag) {
        eater.gotoAndStop(2);
        rightDropped();
        // Read after the change to frame 2, where the monster waits for a right fruit; the points
        // of a miss are read on the frame it already shows.
        pt2 = eater[endPoint].toRoot();
        // The score rises at the drop, before the fruit lands, so `hints` and `afterEating`
        // already see this throw counted.
        scorept += 10;
    } else {
        pt2 = eater.child(wrongPoint, missKind).toRoot();
        ++trial;
    }
    card.hide();
    movie[flyingFruit].moveTo(pt1);
    releaseCheck = scope.eachFrame([this] { check_fruitStart(); });
    return Drop::Taken;
}

// Runs in each frame from the drop on. The fruit leaves at the sling's release label, while the
// sling itself swings on to its last frame and is then loaded again.
void CatapultGame::check_fruitStart()
{
    const Clip thrower = movie[sling];
    if (thrower.label() == release)
        launch();
    if (thrower.atLastFrame()) {
        releaseCheck.cancel();
        restSling();
    }
}

void CatapultGame::launch()
{
    const Clip fruit = movie[flyingFruit].gotoAndStop(pictureOf(currentLevel)).show();
    sounds.play(effect("whistle/Whistle18"));
    const Point high{0.3 * W, 0.25 * H};
    if (flag) {
        // Smaller than a fruit that misses; `startGame` restores `flyingHeight` for the next
        // question.
        scalingheight(fruit, 0.06);
        scope.tween(fruit, 750ms, {.through = {high, {0.5 * W, 0.25 * H}, pt2}, .onEnd = [this] { fn_right_end(); }});
        return;
    }
    // The target point was taken at the drop, so changing the monster's frame now does not affect
    // the flight.
    movie[monster].gotoAndStop(3);
    sounds.play(effect("other sounds/BubblesBoiling3"));
    uhOh = timelines.soundCues(movie[monster][splat], {{"UhohLady1", effect("emotions/UhohLady1")}});
    const auto landed = [this] { fn_wrong_end(); };
    // Kind 1 flies straight and falls short in 500 ms. The others go over the top: kind 2 at 0.25
    // H in 1300 ms, kind 3 higher, at about 0.18 H, in 1200 ms.
    if (missKind == 1)
        scope.tween(fruit, 500ms, {.to = {.position = pt2}, .ease = Ease::Linear, .onEnd = landed});
    else
        scope.tween(fruit, missKind == 2 ? 1300ms : 1200ms,
                    {.through = {high, {0.5 * W, missKind == 2 ? 0.25 * H : H / 5.5}, pt2}, .onEnd = landed});
}

void CatapultGame::fn_right_end()
{
    movie[flyingFruit].hide();
    sounds.play(effect("eating/EatingSwallowing1"));
    timelines.atEnd(movie[monster][eat], [this] { eaten(); });
}

void CatapultGame::rightDropped()
{
    if (rules.saysRightOnDrop)
        sounds.play(rightVoice());
}

/// The cheer's frame and its effect are drawn together; the monster stops on the cheer's last frame until the next
/// question or the end.
void CatapultGame::eaten()
{
    if (rules.cheers.effects.empty())
        return afterEating();
    const int cheer = random.randomRange(0, int(rules.cheers.effects.size()) - 1);
    const Clip winning = movie[monster].gotoAndStop(rules.cheers.firstFrame + cheer)[win].play();
    sounds.play(effect(rules.cheers.effects[std::size_t(cheer)]));
    timelines.atEnd(winning, [this, winning] {
        winning.stop();
        afterEating();
    });
}

void CatapultGame::afterEating()
{
    // With a winning score of 20, the first right throw leaves 10 and asks again, and the second
    // goes on to the end.
    if (scorept < rules.winningScore)
        return nextQuestion();
    if (rules.finale.clip)
        return playFinale();
    fn_wining();
}

void CatapultGame::nextQuestion()
{
    // The sling may still be swinging when the monster is done. `startGame` sets it back to rest,
    // so the check must not go on waiting for its last frame.
    releaseCheck.cancel();
    movie[monster].gotoAndStop(1);
    startGame();
}

/// A fruit that falls short splashes in its colour first.
void CatapultGame::fn_wrong_end()
{
    movie[flyingFruit].hide();
    if (rules.hintAfterLanding)
        dragHand_fn();
    const auto waitForSplat = [this] { timelines.atEnd(movie[monster][splat], [this] { fn_splat(); }); };
    if (missKind != 1)
        return waitForSplat();
    sounds.play(effect("Sfx/SfxBeep8"));
    // Chosen by the fruit's own number, not its picture: fruit 4 splashes with the third. The wait
    // for the monster begins once the splash has hidden.
    const Clip splashed = movie.child(splash, splashOf(currentLevel));
    timelines.playAndHide(splashed, waitForSplat);
}

/// After the last miss that the game allows, the voice asks for another try and the counts start again; then, as
/// after any miss, the same question is asked again.
void CatapultGame::fn_splat()
{
    // `trial` starts at 1, so a limit of 4 is reached by the third miss. Right throws do not lower
    // it, so misses add up across questions.
    if (trial >= rules.losingTrial) {
        sounds.play(packSound(loseVoice));
        scorept = 0;
        trial = 1;
        releaseCheck.cancel();
        restSling();
    }
    uhOh.cancel();
    movie[monster].gotoAndStop(1);
    opt.moveTo(home(opt)).setVisible(rules.missedCardReturns);
    // The drop withdrew all the cards, so all are offered again, with the same texts and fruit.
    offerCards();
    if (!rules.hintAfterLanding)
        dragHand_fn();
}

void CatapultGame::fn_wining()
{
    scorept = 0;
    trial = 1;
    releaseCheck.cancel();
    restSling();
    movie[flyingFruit].hide();
    const Clip winning = movie[monster].gotoAndStop(4)[win].gotoAndPlay(1);
    winCues = timelines.soundCues(
        winning, {{"Boing1", commonSound("boing/Boing1")}, {"Whistle3", commonSound("whistle/Whistle3")}});
    timelines.atEnd(winning, [this, winning] {
        winning.stop();
        // The cues belong to this one run of the win clip and are dropped before the chime, the
        // praise and the confetti.
        winCues.cancel();
        sounds.play(commonSound("Sfx/SfxWindChime1"));
        sounds.play(packSound(random.pick(packPraiseWords)));
        const Staging staged{.sized = true, .raised = true};
        ending::Ground under = ending::DimmerAsItIs{staged};
        if (rules.showsDimmer)
            under = ending::Dimmed{staged};
        ending.confetitycode(movie[confetti], {.ground = under, .confetti = staged});
    });
}

void CatapultGame::playFinale()
{
    // After a cheer the monster still stands on the cheer's last frame, so it is put back to rest
    // before the clip covers the scene.
    movie[monster].gotoAndStop(1);
    sounds.play(effect(rules.finale.effect));
    timelines.playAndHide(movie[rules.finale.clip].raise(), [this] { finish(); });
}

// Two right throws win, and the third miss starts the counts again.
const CatapultRules letterCatapult{.pack = letters::key,
                                   .screen = letters::screen,
                                   .cardHeight = 0.14,
                                   .winningScore = 20,
                                   .losingTrial = 4,
                                   .back = CatapultBack::Placed,
                                   .showsDimmer = false,
                                   .instruction = letters::instruction,
                                   .asksAloud = true,
                                   .banner = "Feed The Letter {}"};

// Three right throws win, and it takes 29 misses to start the counts again. The adjective is not
// spoken after the instruction, but is heard when its card is dropped on the sling.
const CatapultRules adjectiveCatapult{.pack = adjectives::key,
                                      .screen = adjectives::screen,
                                      .cardHeight = 0.16,
                                      .winningScore = 30,
                                      .losingTrial = 30,
                                      .back = CatapultBack::AsItIs,
                                      .showsDimmer = true,
                                      .instruction = adjectives::instruction,
                                      .banner = "Feed the Adjectives"};

} // namespace zunto
