/*
 * Runs a tapping game in which a clock jumps up rows of three platforms, and holds the rules of
 * its three climbs. Setup ends by dealing the first turn; a right tap starts a jump that is
 * followed frame by frame until the clock lands. Landing raises _currLevel, which swaps the roles
 * of the two rows, so the next turn is dealt on the row above while the one below is cleared and
 * the scene scrolls down. When _currLevel reaches landingsToWin, no turn is dealt and the summit
 * is prepared, then shown a second later.
 */
#include "games/climbing/clock_climb.h"

#include "games/climbing/contract.h"
#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/parts_of_speech.h"

#include <ranges>

namespace zunto {
namespace {

constexpr int chosenFrame = 27;
const Confetti overDimmer{.ground = ending::Dimmed{{.sized = true, .raised = true}},
                          .confetti = {.sized = true, .raised = true}};

TextField wordOn(const Clip& platform)
{
    return platform[climbing::clock::wordBox].field(climbing::clock::word);
}

} // namespace

// The fields left out keep the defaults of ClimbRules, so the two word climbs take three landings
// and end on the movie's own finale.
const ClimbRules verbClimb{
    .pack = climbing::clock::verbs.key,
    .optionsArr = verbWordList,
    .instructions = {climbing::clock::verbs.instructions.begin(), climbing::clock::verbs.instructions.end()},
    .slidesBackButton = true};
const ClimbRules adjectiveClimb{
    .pack = climbing::clock::adjectives.key,
    .optionsArr = adjectiveWordList,
    .instructions = {climbing::clock::adjectives.instructions.begin(), climbing::clock::adjectives.instructions.end()}};
/// Neither the first nor the last letter of the alphabet is ever offered as a wrong one.
const ClimbRules letterClimb{.pack = climbing::letters::key,
                             .optionsArr = alphabetLetters,
                             .instructions = {climbing::letters::instruction},
                             .slidesBackButton = true,
                             .landingsToWin = 4,
                             .wrongSound = "y_activities/Wrong",
                             .scoreSound = "Sfx/SfxComputerError5",
                             .landingBurst = false,
                             .oneTapEach = true,
                             .summit = Summit::Confetti,
                             .byLetter = LetterTurns{.firstDecoy = 1, .lastDecoy = 24}};

void ClockClimb::start()
{
    if (rules.byLetter) {
        if (!content.within(alphabetLetters.size()))
            return;
        // This must come before setPosition and startActivity: pose writes this letter on the
        // badge, and dealLetters deals around it.
        letterAt = int(content.index().value_or(0));
    }
    music.loopOnceLoaded(packSound(climbing::clock::music));
    // The first turn is dealt below without waiting for this, so the platforms take taps while the
    // instruction is still being spoken.
    scope.after(500ms, [this] { playInstr(0); });
    setPosition();
    if (rules.slidesBackButton)
        slideBackButtonIn();
    wakeScenery();
    startActivity();
}

void ClockClimb::setPosition()
{
    movie.gotoAndStop(1);
    placing(scalingwidth(movie[climbing::clock::ground], 1.01), W / 2, H).show();
    placing(scalingwidth(movie.child(climbing::clock::scenery, 1), 1.02), 0, H);
    placing(scalingwidth(movie.child(climbing::clock::scenery, 2), 1.02), 0,
            H - movie.child(climbing::clock::scenery, 1).height());
    if (rules.summit == Summit::VictoryAnimation)
        placing(scalingwidth(movie[climbing::clock::victory].gotoAndStop(1), 1.1), W / 2, H).hide();
    player = movie[climbing::clock::player];
    // The player has to be assigned first, as pose works on it. The marks below are raised after
    // the clock and so lie over it.
    placing(scalingheight(pose(standing), 0.3), W / 2, H).raise();
    for (const auto& [mark, height] : {std::pair{climbing::clock::wrong, 0.09},
                                       {climbing::clock::hint, 0.09},
                                       {climbing::clock::star, 0.04},
                                       {climbing::clock::landing, 0.01}})
        scalingheight(movie[mark].gotoAndStop(1), height).hide().raise();

    for (const Clip& level : {row(), otherRow()})
        scalingwidth(level, 0.6).setX(0.2 * W).hide();
    // Only the first row is given a height here. The other stays hidden until nextLevel places it
    // relative to this one.
    row().setY(H - (squarish() ? 1.3 : 1.15) * player.height()).show();
}

void ClockClimb::slideBackButtonIn()
{
    const Clip backButton = placing(scalingheight(buttons().back(), 0.12), 0.02 * H, 0.02 * H).show();
    // Half the button's height plus a small margin is added to the panel's height, so the slide
    // starts well above the button's resting place.
    const double above = movie[climbing::clock::scorePanel].height() + 0.01 * H + backButton.height() / 2;
    scope.tween(backButton, 1s, {.from = {.y = -above}});
}

void ClockClimb::playInstr(std::size_t sentence)
{
    // The end of one sentence calls this again with the next index. With two sentences it runs for
    // 0 and 1, and at 2 hands over to afterInstruction; an empty list hands over at once.
    if (sentence == rules.instructions.size())
        return afterInstruction();
    instrSndChan.play(packVoice(rules.instructions[sentence])).onEnd([this, sentence] { playInstr(sentence + 1); });
}

void ClockClimb::wakeScenery()
{
    for (const Clip& panel : {movie.child(climbing::clock::scenery, 1), movie.child(climbing::clock::scenery, 2)}) {
        for (const Clip& animal : panel.children()) {
            if (!animal.name().contains("bird") && !animal.name().contains("owl"))
                continue;
            scope.onTap(animal.gotoAndStop(1), [this, animal] { onBirdFly(animal); });
            // Returning to frame 1 after the last frame leaves the animal at rest, ready to be
            // tapped again.
            scope.atFrame(animal, animal.frameCount(), [animal] { animal.gotoAndStop(1); });
        }
    }
    scope.eachFrame([this] { onBirdEnterFrame(); });
}

void ClockClimb::onBirdFly(const Clip& animal)
{
    constexpr std::array chirps{"birds/BirdChirp1", "birds/BirdChirp12"};
    sounds.play(commonSound(animal.name().contains("bird") ? random.pick(chirps) : "birds/Owl4"));
    animal.play();
}

void ClockClimb::onBirdEnterFrame() const
{
    // Takes y as the clip's lower edge: at y = 1.2 H with a height of 0.1 H, the top is at 1.1 H,
    // which is past the bottom of the screen.
    const auto belowScreen = [this](const Clip& clip) { return clip.y() - clip.height() > H; };
    if (const Clip ground = movie[climbing::clock::ground]; belowScreen(ground))
        ground.hide().setX(-1.5 * ground.width());
    // nextLevel sets this burst playing without a callback for its end, so it is watched for here
    // and put away.
    if (const Clip burst = movie[climbing::clock::landing]; burst.atLastFrame())
        burst.gotoAndStop(1).hide();
    for (const Clip& panel : {movie.child(climbing::clock::scenery, 1), movie.child(climbing::clock::scenery, 2)})
        if (belowScreen(panel))
            panel.setY(H - 1.955 * panel.height());
}

ClockClimb::Turn ClockClimb::deal()
{
    if (rules.byLetter)
        return dealLetters();
    const std::string_view rightAns = random.pick(rules.optionsArr);
    // The two nouns are drawn independently and may be the same word. startActivity judges a
    // platform by its text, so a noun spelt like the right word would count as right too.
    std::array YoArray{rightAns, random.pick(shortNounWordList), random.pick(shortNounWordList)};
    random.ShuffleArray(YoArray);
    return {YoArray, rightAns};
}

ClockClimb::Turn ClockClimb::dealLetters()
{
    const auto [firstDecoy, lastDecoy] = *rules.byLetter;
    const int first = drawOtherThan(random, firstDecoy, lastDecoy, letterAt);
    // The range excludes its end, hence the 1 added to keep lastDecoy in it. With decoys from 1 to
    // 24, leaving out the first decoy and the item's letter still leaves at least 22 to draw from;
    // the fallback to the first matters only for a much narrower range.
    const auto second = drawWhere(random, std::views::iota(firstDecoy, lastDecoy + 1),
                                  [&](int at) { return at != first && at != letterAt; });
    std::array letters{first, second.value_or(first), letterAt};
    random.ShuffleArray(letters);
    Turn turn{.rightAns = alphabetLetters[std::size_t(letterAt)]};
    // Positions are shuffled first and turned into letters afterwards, so the order of YoArray is
    // the order of the platforms.
    std::ranges::transform(letters, turn.YoArray.begin(), [](int at) { return alphabetLetters[std::size_t(at)]; });
    return turn;
}

void ClockClimb::afterInstruction()
{
    if (rules.byLetter)
        sounds.play(packVoice(alphabetLetters[std::size_t(letterAt)]));
}

std::string ClockClimb::faceText() const
{
    return rules.byLetter ? std::string{alphabetLetters[std::size_t(letterAt)]} : std::string{};
}

void ClockClimb::startActivity()
{
    const auto [YoArray, rightAns] = deal();
    pose(standing);
    for (int number = 1; const std::string_view word : YoArray) {
        // The row may have been used two turns ago, when jumpOnto hid all but the chosen platform
        // and stopped that one on its chosen frame, so each is shown and set playing again.
        const Clip platform = row().child(climbing::clock::platform, number++).show().play();
        wordOn(platform).setText(std::string{word});
        // jumpOnto took the earlier handlers off the whole row, so a row that comes round again
        // has one handler on each platform. Whether the word is right is settled now, and the tap
        // need not read the text.
        scope.onTap(platform, [this, platform, right = word == rightAns] { handleClick(platform, right); });
        if (word == rightAns)
            giveTimer(platform);
    }
}

/// The hand comes to the right platform if the child hesitates.
void ClockClimb::giveTimer(const Clip& currRightAns)
{
    const Clip hand = movie[climbing::clock::hint].gotoAndStop(1);
    const Point target = currRightAns.toRoot();
    const double firstY = squarish() ? target.y + 0.6 * hand.height() : H / 2 + 1.2 * hand.height();
    // From the second turn on, this runs before checkTransition scrolls the row, so the platform's
    // present height would be out of date. A fixed share of the screen is used instead: 1.7 H / 3,
    // about 0.57 H, on a wide screen.
    const Point place{target.x + hand.width(), _currLevel == 0 ? firstY : (squarish() ? 1.6 : 1.7) * H / 3};
    hint.after(10s, [this, hand, place] { hint.pointAt(hand.raise(), place); });
}

void ClockClimb::handleClick(const Clip& platform, bool right)
{
    if (rules.oneTapEach)
        scope.offTap(platform.gotoAndStop(chosenFrame));
    // A wrong tap dismisses the hint as well, and it is not set again until the next turn is
    // dealt.
    hint.dismiss();
    if (right) {
        jumpOnto(platform);
        return;
    }
    timelines.burst(movie[climbing::clock::wrong], stage.pointerIn(movie));
    sounds.play(commonSound(rules.wrongSound));
    // The subscription is kept so that jumpOnto can cancel it. Otherwise a right tap soon after a
    // wrong one would have its jump cut off when this puts the clock back to standing.
    stopWrongClock = timelines.playOnce(pose(mistaken)[climbing::clock::standing], [this] { pose(standing); });
}

void ClockClimb::jumpOnto(const Clip& platform)
{
    // The whole row stops taking taps at once, so a second tap cannot start another jump while
    // this one is under way.
    for (const Clip& each : numberedChildren(row(), climbing::clock::platform))
        scope.offTap(each.setVisible(each == platform));
    platform.gotoAndStop(chosenFrame);
    instrSndChan.stop();
    // The word is read from the platform now, because checkTransition blanks the row after the
    // landing.
    sounds.play(packVoice(wordOn(platform).text()));
    sounds.play(commonSound("Sfx/SfxWindChime16"), [this] {
        if (!rules.scoreSound.empty())
            sounds.play(commonSound(rules.scoreSound));
    });
    timelines.burst(movie[climbing::clock::star].raise(), stage.pointerIn(movie));

    stopWrongClock.cancel();
    pose(jumping)[climbing::clock::jumping].gotoAndPlay(1);
    const Point clickPoint = platform.toRoot();
    // speedX is the whole distance across, fixed at take-off. From x = 400 to a platform at 640 it
    // is 240, which onClockEnter covers in four steps of 60.
    jump =
        scope.eachFrame([this, clickPoint, speedX = clickPoint.x - player.x()] { onClockEnter(clickPoint, speedX); });
}

/// The jump's timeline draws the rise. Four of its frames carry the clock across, and the last sets it down.
void ClockClimb::onClockEnter(Point clickPoint, double speedX)
{
    const Clip clock1 = player[climbing::clock::jumping];
    if (clock1.frame() >= 8 && clock1.frame() <= 11)
        player.moveBy({speedX / 4, 0});
    if (clock1.frame() == 9)
        sounds.play(commonSound("boing/Boing1"));
    if (!clock1.atLastFrame())
        return;
    // Cancelled before anything else, or the landing would be repeated on the next frame.
    jump.cancel();
    // The flight has moved the player only sideways, the rise being drawn inside the pose, so the
    // height is set at the moment the pose changes back.
    pose(standing).setY(clickPoint.y);
    // nextLevel must run first: it makes the row just landed on otherRow(), which checkTransition
    // blanks, and places the new row so that the scroll carries it along.
    nextLevel();
    checkTransition();
}

void ClockClimb::nextLevel()
{
    // From here on row() and otherRow() have changed places, and the new row is set above the one
    // under the clock.
    ++_currLevel;
    const double headroom = !squarish() ? 1.15 : _currLevel % 2 == 1 ? 1.28 : 1.25;
    row().setY(otherRow().y() - otherRow().height() - headroom * player.height());
    row().setVisible(_currLevel < rules.landingsToWin);
    if (rules.landingBurst)
        movie[climbing::clock::landing].moveTo(player.position() - Point{0, player.height() / 2}).show().gotoAndPlay(3);
    if (_currLevel < rules.landingsToWin)
        startActivity();
}

void ClockClimb::checkTransition()
{
    // Blanks the row under the clock; the new turn's words are already on the other row.
    for (const Clip& platform : numberedChildren(otherRow(), climbing::clock::platform))
        wordOn(platform).setText("");
    if (_currLevel == rules.landingsToWin) {
        readySummit();
        // The wait matches the one-second scroll below, so the summit appears once the scene has
        // come to rest.
        scope.after(1000ms, [this] { onGameOver(); });
    }
    // A clock still in the lowest third has room above it, so nothing scrolls.
    if (player.y() >= 2 * H / 3)
        return;

    const auto scroll = [this](std::initializer_list<std::string_view> parts, double down) {
        for (const std::string_view part : parts)
            for (const Clip& clip : movie.childrenContaining(part))
                scope.tween(clip, 1s, {.to = {.y = clip.y() + down}});
    };
    // Rows, clock and burst move by the same amount and stay together. A clock at 0.5 H goes down
    // by 0.4 H, to 0.9 H.
    scroll({climbing::clock::row, climbing::clock::player, climbing::clock::landing}, 0.8 * (H - player.y()));
    scroll({climbing::clock::scenery, climbing::clock::ground},
           (0.3 * movie.child(climbing::clock::scenery, 1).height() - H) / 10);
}

/// What the summit brings, the dimmer and the confetti with its hero or the movie's finale, waits on its first frame
/// where it is to come, unseen, through the last scroll, so that it is painted before it shows.
void ClockClimb::readySummit()
{
    if (rules.summit == Summit::Confetti) {
        ending.readyDimmer(movie[climbing::clock::confetti], overDimmer);
        return ending.ready(movie[climbing::clock::confetti], overDimmer);
    }
    const Clip victory = movie[climbing::clock::victory];
    // Saved before the next line overwrites both; onGameOver puts them back.
    victoryLook = {victory.alpha(), victory.input()};
    victory.moveTo(centre()).gotoAndStop(1).setAlpha(0).setInput(Input::None).raise().show();
}

void ClockClimb::onGameOver()
{
    instrSndChan.play(commonVoice("brilliant_Voxa"));
    if (rules.summit == Summit::Confetti)
        return ending.confetitycode(movie[climbing::clock::confetti], overDimmer);
    ending.cheer();
    const Clip victory = movie[climbing::clock::victory].setAlpha(victoryLook.first).setInput(victoryLook.second);
    timelines.burst(victory.raise(), centre(), [this] { finish(); });
}

Clip ClockClimb::pose(PlayerFrame frame) const
{
    // The frame is changed before the badge is looked up, since the badge belongs to the pose on
    // that frame. The mistaken pose keeps its badge under the same name as the standing one. With
    // an empty face text the badge is not looked up at all.
    player.gotoAndStop(frame);
    if (const std::string text = faceText(); !text.empty())
        player[frame == jumping ? climbing::clock::jumping : climbing::clock::standing][climbing::clock::badge]
              [climbing::clock::badgeLetter]
                  .field(climbing::clock::letterField)
                  .setText(text);
    return player;
}

} // namespace zunto
