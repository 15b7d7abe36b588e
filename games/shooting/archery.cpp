/*
 * Runs a shooting game in turns, from dealing the texts to the closing animation. nextTurn deals
 * and opens the input; a drag or a tap settles pull, rt and bowPos, and fly moves the arrow by
 * them. When the flight is over, landed counts the shot and plays the archer's answer, after which
 * afterRight deals again or ends the game, while a wrong shot reopens the same turn. Input is
 * closed from the launch until that answer has played, because the flight reads pull, rt and
 * bowPos afresh on each frame.
 */
#include "games/shooting/archery.h"

#include "games/kit/names.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/sight_words.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace zunto {
namespace {

using namespace shooting::archery;

constexpr double step = 0.8; ///< Of the flight, on each frame.
constexpr double gravity = 1; ///< In the archer's units, each step squared.
constexpr double fullPull = 50;
// In radians, about 52 degrees; upward angles are negative because y grows downwards.
constexpr double steepest = -0.9;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

Clip textOf(const Clip& bubble)
{
    return bubble[bubbleCard][bubbleInner];
}

std::string textOn(const Clip& bubble)
{
    return textOf(bubble).field(bubbleText).text();
}

/// The angle at which a full pull meets each slot, from the top, on the screen shapes from 4:3 to 20:9.
double tableAngle(std::string_view name, double aspect)
{
    if (name.ends_with('1'))
        return -0.65;
    if (name.ends_with('3'))
        return -0.42;
    return aspect > 1.5 ? -0.21 : -0.12;
}

} // namespace

void Archery::start()
{
    if (!setUp())
        return;
    layOut();
    if (rules.confetti)
        fitCentred(movie[shooting::confetti], 1.01).gotoAndStop(1).hide();
    music.loop(packSound(rules.music));
    nextTurn();
    if (!rules.askEachTurn)
        askAloud();
}

void Archery::nextTurn()
{
    // deal() also sets wanted, so it comes before the banner and the spoken question. With no
    // texts the bubbles are not put back, and one that was shot earlier stays off the screen.
    std::vector<std::string> texts = deal();
    if (texts.empty())
        listen();
    else
        ask(std::move(texts));
    movie[question].field(questionText).setText(fmt::format(fmt::runtime(rules.banner), wanted));
    if (rules.askEachTurn)
        askAloud();
}

/// The instruction, and then what is asked for.
void Archery::askAloud()
{
    // voice holds the instruction first and the recording after it, so one stop in onTouch reaches
    // whichever is current. wanted is read when the instruction ends, not when it starts.
    voice = sounds.play(packSound(rules.instruction), [this] { voice = sounds.play(recording(wanted)); });
}

Location Archery::recording(std::string_view text) const
{
    return packSound(fmt::format(fmt::runtime(rules.recording), text));
}

void Archery::play(const std::vector<ArcherySound>& played, std::string_view touchedText)
{
    for (const ArcherySound& each : played) {
        switch (each.kind) {
        case ArcherySound::Kind::Common: sounds.play(commonSound(each.name)); break;
        case ArcherySound::Kind::Pack: sounds.play(packSound(each.name)); break;
        case ArcherySound::Kind::Wanted: sounds.play(recording(wanted)); break;
        case ArcherySound::Kind::Touched: voice = sounds.play(recording(touchedText)); break;
        case ArcherySound::Kind::Praise: sounds.play(drawPraise(rules.praise)); break;
        }
    }
}

void Archery::onTouch(std::string_view text, bool wasRight)
{
    // Stopped before the touched sounds, because a Touched entry puts its own recording in voice
    // and a later stop would cut that off.
    if (rules.touchCutsAsk)
        voice.stop();
    play(rules.touched, text);
    if (wasRight)
        play(rules.touchedRight, text);
}

void Archery::onLanding(bool wasRight)
{
    play(wasRight ? rules.landedRight : rules.landedWrong);
    if (rules.pointsForAHit > 0)
        movie[score].field(scoreText).setText("Score : " + std::to_string(rules.pointsForAHit * hits));
}

/// With the confetti, a new turn still lies under it.
void Archery::afterRight()
{
    const bool won = hits >= rules.hitsToWin;
    // With confetti, deal() is called once more when hits is already at hitsToWin, so a game's
    // deal() has to cope with that extra turn.
    if (!won || rules.confetti)
        nextTurn();
    if (won)
        finale();
}

void Archery::finale()
{
    play(rules.won);
    if (rules.confetti)
        return ending.confetitycode(movie[shooting::confetti], *rules.confetti);
    const Clip shown = player.gotoAndStop(success)[success];
    timelines.playOnce(shown, [this, shown] {
        shown.gotoAndStop(1);
        finish();
    });
}

void Archery::layOut()
{
    fitCentred(movie[background], 1.0);
    player = scalingheight(movie[shooting::archery::player], 0.4);
    player.moveTo({0.7 * player.width(), 0.7 * H});
    placing(scalingheight(movie[question], rules.questionHeight), 0.5 * W, 0.1 * H);
    cornerBackButton();
    // The dots do more than mark the aim: their count also limits the flight. With 10 of them the
    // counter is at 9.6 after 12 frames and at 10.4 after 13, which ends it. Changing their number
    // in the artwork changes how far an arrow can go.
    for (const Clip& child : player.childrenContaining(dot))
        dots.push_back(child.hide());
    bubbles = movie.childrenContaining(bubble);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const Clip& it = scalingheight(bubbles[i].gotoAndStop(1), 0.2);
        slots.push_back({W - it.width(), 0.25 * H * double(i + 1)});
        it.moveTo(slots.back());
    }
}

void Archery::toSlots() const
{
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        bubbles[i].gotoAndStop(1).moveTo(slots[i]);
}

void Archery::ask(std::vector<std::string> texts)
{
    toSlots();
    player.gotoAndStop(idle);
    player[arrow].hide();
    written = std::move(texts);
    for (std::size_t i = 0; i < bubbles.size() && i < written.size(); ++i)
        textOf(bubbles[i]).field(bubbleText).setText(written[i]);
    listen();
}

void Archery::listen()
{
    stopAiming();
    if (rules.aim == Aim::Drag) {
        press = scope.onPress(player, [this](const PointerEvent& event) { pressed(event.position); });
        return;
    }
    for (const Clip& it : bubbles)
        taps.push_back(scope.onPress(it, [this, it] { tapped(it); }));
}

void Archery::stopAiming()
{
    for (Subscription* each : {&press, &moves, &release})
        each->cancel();
    for (Subscription& tap : taps)
        tap.cancel();
    taps.clear();
}

void Archery::pressed(Point at)
{
    player.gotoAndStop(aiming);
    player[bow].gotoAndStop(1);
    player[hands].gotoAndStop(1);
    player[tapHand].hide();
    // A press let go without a move keeps these zeros, and the arrow then simply drops from the
    // bow.
    pull = 0;
    rt = 0;
    pressedAt = at;
    bowPos = player[bow].position();
    player[arrow].hide();
    // Heard wherever they fall.
    moves = scope.onMove(stage.root(), [this](const PointerEvent& event) { dragged(event.position); });
    release = scope.onRelease(stage.root(), [this] { letGo(); });
}

/// The arrow will fly away from the drag, as from a drawn string, between level and steeply up. The pull is the
/// drag's length, made to count alike on every screen.
void Archery::dragged(Point at)
{
    // A drag straight left gives 0, and one equally left and down about -0.79. Equally right and
    // down would be about -2.36 and is held at -0.9, while an upward drag is held at 0.
    rt = std::clamp(std::atan2(pressedAt.y - at.y, pressedAt.x - at.x), steepest, 0.0);
    pull = std::min(distance(pressedAt, at) * 0.002 * H, fullPull);
    // Two frames for each unit of pull, rounded: 12.3 gives frame 25 and the full 50 gives 100. A
    // pull of 0 would give 0, so frame 1 is the least.
    const int frame = std::max(1, int(std::floor(2 * pull + 0.5)));
    for (const char* part : {bow, hands})
        player[part].gotoAndStop(frame).setRotation(degrees(rt));
    bowPos = player[bow].position();
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i].moveTo(arrowAt(double(i))).show();
}

void Archery::letGo()
{
    player.gotoAndStop(waiting);
    // A move heard after this would change pull and rt, which the arrow in flight still reads.
    stopAiming();
    player[arrow].moveTo(bowPos).show();
    // The string springs back, and the paw lets go of the arrow.
    player[bow].gotoAndStop(1);
    player[hands].gotoAndStop(1);
    for (const Clip& each : dots)
        each.hide();
    fly();
}

void Archery::tapped(const Clip& bubble)
{
    stopAiming();
    // pull and bowPos have to be set before angleFor, because its trial flights go through
    // arrowAt, which reads both.
    pull = fullPull;
    player.gotoAndStop(aiming);
    player[arrow].hide();
    const Clip bowClip = player[bow];
    bowPos = bowClip.position();
    rt = angleFor(bubble);
    bowClip.setRotation(degrees(rt)).gotoAndPlay(shooting::archery::letters::release);
    // Once, and never after the flight: the archer must not go back to waiting in the middle of an answer.
    bowScript = timelines.atEnd(bowClip, [this] { player.gotoAndStop(waiting); });
    player[arrow].moveTo(bowPos).show();
    fly();
}

double Archery::angleFor(const Clip& bubble)
{
    const double table = tableAngle(bubble.name(), W / H);
    if (wouldTouch(table) == bubble)
        return table;
    std::vector<double> meeting;
    // About 90 trial flights, from steepest to level. The middle one of those that meet the bubble
    // is taken, being farthest from the angles that just miss: of 7, the one at index 3. If none
    // meets it, the table's angle stands.
    for (double angle = steepest; angle <= 0; angle += 0.01) {
        if (wouldTouch(angle) == bubble)
            meeting.push_back(angle);
    }
    return meeting.empty() ? table : meeting[meeting.size() / 2];
}

Point Archery::arrowAt(double c) const
{
    // A parabola from the bow: at pull 50 and rt -0.42, step 10 lies about 457 to the right of it
    // and 154 above.
    return bowPos + Point{pull * c * std::cos(rt), pull * c * std::sin(rt) + 0.5 * gravity * c * c};
}

double Archery::headingAt(double c) const
{
    // The direction of the velocity, whose vertical part grows by gravity with each step; in that
    // same shot the arrow is level near step 20.4.
    return std::atan2(pull * std::sin(rt) + gravity * c, pull * std::cos(rt));
}

Clip Archery::wouldTouch(double angle)
{
    // arrowAt and headingAt read the member rt, so the trial angle is put there and the old one
    // given back before returning. The steps and headings are those of fly. The real arrow is
    // moved for the overlap test, hence its reset at the end.
    const double aimed = std::exchange(rt, angle);
    const Clip arrowClip = player[arrow];
    Clip met;
    for (double c = step; !met && c < double(dots.size()); c += step) {
        arrowClip.moveTo(arrowAt(c)).setRotation(degrees(headingAt(c - step)));
        const Point at = arrowClip.toRoot();
        if (at.x >= 1.2 * W || at.y >= 1.2 * H)
            break;
        const auto found = std::ranges::find_if(bubbles, [&](const Clip& it) { return arrowClip[head].overlaps(it); });
        if (found != bubbles.end())
            met = *found;
    }
    arrowClip.moveTo(bowPos).setRotation(0).hide();
    rt = aimed;
    return met;
}

void Archery::fly()
{
    counter = 0;
    right = false;
    bool hit = false;
    // hit lives in the closure, whose copy lasts from frame to frame because the lambda is
    // mutable; right is a member because landed reads it.
    flight = scope.eachFrame([this, hit]() mutable {
        const double heading = headingAt(counter);
        counter += step;
        const Clip arrowClip = player[arrow].moveTo(arrowAt(counter)).setRotation(degrees(heading));
        if (!hit) {
            // Only the first bubble counts, though the arrow flies on through it and may graze another.
            const auto met =
                std::ranges::find_if(bubbles, [&](const Clip& it) { return arrowClip[head].overlaps(it); });
            if (met != bubbles.end()) {
                hit = true;
                const std::string text = textOn(*met);
                right = text == wanted;
                onTouch(text, right);
                met->play();
            }
        }
        if (flying())
            return;
        flight.cancel();
        counter = 0;
        for (const Clip& each : dots)
            each.hide();
        landed();
    });
}

/// Whether the arrow flies on: it has not gone past the right or the bottom, nor run out of steps.
bool Archery::flying() const
{
    // The left and the top need no test: rt stays between -0.9 and 0, so the arrow never moves
    // left, and gravity brings it down again from above the screen.
    const Point at = player[arrow].toRoot();
    return at.x < 1.2 * W && at.y < 1.2 * H && counter < double(dots.size());
}

void Archery::landed()
{
    bowScript.cancel();
    if (right)
        ++hits;
    onLanding(right);
    if (right) {
        afterAnimation(shooting::archery::right, rightAnswer, true, [this] { afterRight(); });
        return;
    }
    afterAnimation(wrong, wrongAnswer, false, [this] {
        for (std::size_t i = 0; i < bubbles.size() && i < written.size(); ++i)
            textOf(bubbles[i].gotoAndStop(1)).field(bubbleText).setText(written[i]);
        listen();
    });
}

void Archery::afterAnimation(const char* label, const char* animation, bool wasRight, Action then)
{
    player.gotoAndStop(label);
    const Clip shown = player[animation].gotoAndPlay(1);
    check = scope.eachFrame([this, shown, wasRight, then = std::move(then)] {
        for (const Clip& it : bubbles) {
            if (!it.atLastFrame())
                continue;
            // Either branch takes the bubble off its last frame, so the burst is dealt with once
            // and not on each frame. A bubble sent to (-W, -W) comes back through toSlots.
            if (wasRight)
                it.gotoAndStop(1).moveTo({-W, -W});
            else
                it.gotoAndStop(it.frameCount() - 1);
        }
        if (!shown.atLastFrame())
            return;
        check.cancel();
        player.gotoAndStop(idle);
        then();
    });
}

namespace {

using Kind = ArcherySound::Kind;

} // namespace

const ArcheryRules wordArchery{
    .pack = words::pack,
    .questionHeight = 0.1,
    .aim = Aim::Drag,
    .music = words::music,
    .instruction = words::instruction,
    .banner = "Shoot The Word : {}",
    .recording = "{}",
    .askEachTurn = true,
    .touchCutsAsk = true,
    .touched = {{Kind::Touched}, {Kind::Pack, words::pop}},
    .landedRight = {{Kind::Pack, words::rightSound}},
    .landedWrong = {{Kind::Pack, words::wrongSound}},
    .pointsForAHit = 5,
    .won = {{Kind::Pack, words::successSound}, {Kind::Pack, words::win}},
};

// The sounds of a right shot come at the touch, so landedRight stays empty; praise supplies the
// Praise entry among them. askEachTurn is left false, so the question is spoken at the start only.
const ArcheryRules letterArchery{
    .pack = letters::key,
    .questionHeight = 0.12,
    .aim = Aim::Tap,
    .music = letters::music,
    .instruction = letters::instruction,
    .banner = "Shoot the letter {}",
    .touched = {{Kind::Common, "other sounds/BubblePop1"}},
    .touchedRight = {{Kind::Common, "Sfx/SfxWindChime1"}, {Kind::Wanted}, {Kind::Praise}},
    .landedWrong = {{Kind::Common, "emotions/UhohLady1"}},
    .praise = praiseVoices5,
    .confetti = Confetti{.ground = ending::Dimmed{.dimmer = {.sized = true, .raised = true}},
                         .confetti = {.sized = true, .raised = true},
                         .noise = ending::Cues{{{"stop1", commonSound("other sounds/BalloonBurst2")},
                                                {"stop2", commonSound("emotions/Cheerkids1")}}}},
    .won = {{Kind::Common, "emotions/Cheerkids1"}},
};

} // namespace zunto
