/*
 * Each egg runs as a small state machine: its `check` subscription holds the loop that watches the
 * egg now, and the frame of its `states` clip is the state itself. The loops hand over from entry
 * to shaking, then taps in next_frame lead to the crack, and the shared crack counters decide when
 * callBoard moves all eggs on together. After that the eggs become draggable, and the last right
 * drop leads through complete and success_Anim_Loop to successOver. The counters and `boardCalled`
 * are not reset by startGame, so one object plays one round.
 */
#include "games/puzzles/egg_puzzle.h"

#include <algorithm>
#include <numeric>

namespace zunto {
namespace {

using namespace puzzles::eggs;

// Relative to restingScale. The tween at pick-up ends at this size and the one at the drop begins
// at it, so both must use the same factor.
constexpr double lifted = 1.761;
const Location rattle = commonSound("other sounds/Egg Shake");
const Location arrive = commonSound("whistle/Whistle2");
const Location crack = commonSound("other sounds/Crack1");
const Location boardComes = commonSound("whistle/WhistleShort2");
const Location pickUp = commonSound("Sfx/SfxBeep4");
const Location rightDrop = commonSound("Sfx/SfxBeep1");
const Location wrongDrop = commonSound("y_activities/Wrong");
const Location boardGoes = commonSound("other sounds/Spinner5");

} // namespace

EggPuzzle::EggPuzzle(Stage& stage, const Rules& rules)
    : Game(stage, rules.pack, rules.immersive ? ScreenForm::FullScreen : ScreenForm::Plain), rules(rules)
{
}

void EggPuzzle::start()
{
    const auto picture = content.row(rules.pictures);
    // Without a row for the picture nothing is set up: no music, no eggs, no subscriptions.
    if (!picture)
        return;
    shown = *picture;
    pictureNumber = content.number();
    movie.gotoAndStop(1);
    music.loop(packSound(rules.music));
    sounds.play(packSound(instruction));
    initializeGame();
}

void EggPuzzle::layOut(const Clip& clip, double height, double x, double y) const
{
    placing(scalingheight(clip, height), x, y);
}

void EggPuzzle::initializeGame()
{
    fitCentred(movie[background], 1.01);
    const Clip branch = scalingheight(movie[puzzles::eggs::branch], 141.4 / 640);
    // Read after the scaling above, because it depends on the scaled height. A branch 140 high on
    // a screen 640 high rests at 640 - 70 = 570, its lower edge on the bottom of the screen.
    // successOver may bring it back here.
    branchHome = H - branch.height() / 2;
    layOut(movie[frontNest], rules.front.height, rules.front.x * W, rules.front.y * H);
    layOut(movie[backNest], rules.back.height, rules.back.x * W, rules.back.y * H);
    // The clips are numbered from 1 and the array from 0, so an egg's number is its index plus 1.
    // The same number selects its piece and its slot.
    for (int n = 1; Egg & egg : eggs) {
        egg.clip = movie.child(puzzles::eggs::egg, n++);
        // The depth is noted before any dragging, so that the egg can be put back between its
        // neighbours and the nests afterwards.
        egg.stacking = egg.clip.index();
    }
    const Clip board = movie[puzzles::eggs::board];
    board.gotoAndStop(1);
    board[successes].gotoAndStop(1);
    board[successes][success].gotoAndStop(1);
    scalingheight(board, 976.3 / 640);
    if (rules.comesOut)
        movie[cameOut].hide();
    startGame();
}

void EggPuzzle::startGame()
{
    // One pattern is drawn for all the eggs of the round.
    chosenEggPattern = random.randomRange(1, rules.designs);
    placing(movie[branch], W / 2, branchHome);
    const Clip board = movie[puzzles::eggs::board];
    placing(board, W / 2, 0).gotoAndStop(1);
    board[picture][border].show();
    // The slots already show their parts of the picture, darkened by the tint. A right drop merely
    // clears the tint of its slot.
    for (int n = 1; n <= count; ++n)
        slot(n).setTint({Colour{0, 0, 0}, 0.7}).gotoAndStop(pictureNumber);
    // The finished picture waits on the board unseen, so that it is painted by the time it shows.
    board[successes].gotoAndStop(pictureNumber).setAlpha(0).show();

    // Shuffling the numbers 1 to count, rather than drawing one per egg, gives no place twice.
    // With {3, 1, 4, 2} the first egg lies at place 3 and the second at place 1.
    std::array<int, count> places{};
    std::iota(places.begin(), places.end(), 1);
    random.ShuffleArray(places);
    for (std::size_t k = 0; Egg & egg : eggs) {
        const Clip states = statesOf(egg);
        states.gotoAndStop(1);
        states[animation].gotoAndStop(1);
        movie.addAt(egg.clip, egg.stacking);
        scalingheight(egg.clip, 150.1 / 640);
        egg.home = movie[backNest].child(place, places[k++]).toRoot();
        egg.clip.moveTo(egg.home).show().gotoAndStop(chosenEggPattern);
        // Looked up again, since `states` above was fetched before the egg went to the frame of
        // its pattern.
        statesOf(egg).gotoAndStop(1);
        animationOf(egg).gotoAndPlay(1);
        // The reference stays good because `eggs` is an array member whose elements never move.
        egg.check = scope.eachFrame([this, &egg] { egg_entry_loop(egg); });
    }
    sounds.play(arrive);
}

Clip EggPuzzle::statesOf(const Egg& egg) const
{
    return egg.clip[states];
}

Clip EggPuzzle::slot(int n) const
{
    return movie[board][picture].child(puzzles::eggs::slot, n);
}

// Needed again after each change of state, because animationOf looks inside the state now showing.
// The piece goes to frame n first, and then its child n to the frame of the picture.
void EggPuzzle::showPiece(const Egg& egg, int n) const
{
    const Clip pieces = animationOf(egg)[piece];
    pieces.gotoAndStop(n);
    pieces.child(piece, n).gotoAndStop(pictureNumber);
}

// Taps are accepted from the end of the entry animation on, so next_frame starts counting from
// state 2.
void EggPuzzle::egg_entry_loop(Egg& egg)
{
    if (!animationOf(egg).atLastFrame())
        return;
    statesOf(egg).gotoAndStop(2);
    animationOf(egg).gotoAndPlay(1);
    scope.onPress(egg.clip, [this, &egg] { next_frame(egg); });
    egg.check = scope.eachFrame([this, &egg] { egg_shake_loop(egg); });
}

// The flag is shared by all the eggs: while one rattle sounds, another egg that reaches a rattle
// frame stays silent. The end of the sound clears it.
void EggPuzzle::egg_shake_loop(Egg& egg)
{
    const int frame = animationOf(egg).frame();
    if (isShakeSoundPlaying || std::ranges::find(rattles, frame) == rattles.end())
        return;
    isShakeSoundPlaying = true;
    sounds.play(rattle, [this] { isShakeSoundPlaying = false; });
}

// A tap moves the egg one state on. Until the state labelled `crackStarts` is reached, that is all
// that happens to it, apart from the shaking below.
void EggPuzzle::next_frame(Egg& egg)
{
    const Clip states = statesOf(egg);
    states.gotoAndStop(states.frame() + 1);
    sounds.play(crack);
    if (states.label() != crackStarts) {
        // The eggs still in an early state start their animation afresh together, so a tap on one
        // egg stirs the others too.
        for (const Egg& each : eggs) {
            if (statesOf(each).frame() < shakingBelow)
                animationOf(each).gotoAndPlay(1);
        }
        return;
    }
    // Further taps would push the state past the crack while egg_crack_loop is still watching it.
    scope.offPress(egg.clip);
    ++egg_crack_count_start;
    // The distance from the start of the array gives the index: for the third egg it is 2, and 2 +
    // 1 = 3.
    showPiece(egg, int(&egg - eggs.data()) + 1);
    animationOf(egg).gotoAndPlay(1);
    egg.check = scope.eachFrame([this, &egg] { egg_crack_loop(egg); });
}

void EggPuzzle::egg_crack_loop(Egg& egg)
{
    const Clip cracking = animationOf(egg);
    // The board is called a little before the last crack is over. With four eggs, all four must
    // have begun, three must have ended, and this one must be in its closing section. This test
    // comes before the one for the last frame, which would otherwise count the egg as ended first.
    if (egg_crack_count_start == count && egg_crack_count_end >= count - 1 && cracking.sectionLabel() == crackEnds) {
        egg.check.cancel();
        callBoard();
    } else if (cracking.atLastFrame()) {
        ++egg_crack_count_end;
        egg.check.cancel();
        const Clip states = statesOf(egg);
        states.gotoAndStop(states.frame() + 1);
        showPiece(egg, int(&egg - eggs.data()) + 1);
    }
}

void EggPuzzle::callBoard()
{
    // Guards against a second call, which would move the nests down again and restart the eggs.
    if (boardCalled)
        return;
    boardCalled = true;
    for (int n = 1; Egg & egg : eggs) {
        egg.check.cancel();
        const Clip states = statesOf(egg);
        // An absolute frame, not a step onward: the egg that called the board is still in its
        // crack state while the others are one further, and here they all meet in the last state
        // but one.
        states.gotoAndStop(states.frameCount() - 1);
        showPiece(egg, n++);
        animationOf(egg).gotoAndPlay(1);
        egg.check = scope.eachFrame([this, &egg] { egg_downwardmotion_loop(egg); });
    }
    for (const char* name : {branch, frontNest, backNest}) {
        const Clip clip = movie[name];
        scope.tween(clip, 2s, {.to = {.y = clip.y() + 0.37 * H}, .ease = Ease::ExpoOut});
    }
    sounds.play(boardComes);
    timelines.playOnce(movie[board], [this] {
        // The success waits unseen on the picture, so that it is painted by the time it shows.
        movie[board][successes].moveTo(movie[board][picture].position());
        if (!rules.boardInstruction.empty())
            sounds.play(packSound(rules.boardInstruction));
    });
}

// Each egg enters its last state when its own animation ends, and can be dragged from then on.
void EggPuzzle::egg_downwardmotion_loop(Egg& egg)
{
    if (!animationOf(egg).atLastFrame())
        return;
    egg.check.cancel();
    const Clip states = statesOf(egg);
    states.gotoAndStop(states.frameCount());
    showPiece(egg, int(&egg - eggs.data()) + 1);
    animationOf(egg).gotoAndPlay(1);
    offerPiece(egg);
}

void EggPuzzle::offerPiece(Egg& egg)
{
    const double s0 = restingScale();
    dragging.offer(egg.clip,
                   {.onPickUp =
                        [this, s0](const Clip& thing) {
                            sounds.play(pickUp);
                            scope.tween(thing, 1s,
                                        {.from = {.scale = s0}, .to = {.scale = lifted * s0}, .ease = Ease::QuintOut});
                            // The piece keeps still while it is held. If it is returned, `onHome`
                            // sets it going again and restores its depth.
                            thing[states][animation].stop();
                        },
                    .judge = [this, &egg](const Clip&) { return stop_Drag(egg); },
                    .glide = Glide{.time = 700ms, .ease = Ease::ExpoOut, .catchable = false, .onHome = [this, &egg] {
                                       animationOf(egg).play();
                                       movie.addAt(egg.clip, egg.stacking);
                                   }}});
}

// The size shrinks back whatever the result. A drop is right when the egg's bounds contain the
// origin of its own slot, so another piece's slot counts as a miss and the egg glides home.
Drop EggPuzzle::stop_Drag(Egg& egg)
{
    const double s0 = restingScale();
    scope.tween(egg.clip, 1s, {.from = {.scale = lifted * s0}, .to = {.scale = s0}, .ease = Ease::QuintOut});
    const Clip own = slot(int(&egg - eggs.data()) + 1);
    if (!egg.clip.rootBounds().contains(own.toRoot())) {
        sounds.play(wrongDrop);
        return Drop::Returned;
    }
    // The egg vanishes and the slot, freed of its tint, shows the piece in its stead.
    egg.clip.hide();
    sounds.play(rightDrop);
    movie.addAt(egg.clip, egg.stacking);
    own.setTint({});
    if (++successfullyPlaced == count)
        complete();
    return Drop::Taken;
}

void EggPuzzle::complete()
{
    const Clip board = movie[puzzles::eggs::board];
    board[picture][border].hide();
    // Made unseen by code as the board came, it no longer rides in with the board's timeline: it goes onto the picture
    // if the board is still on its way.
    board[successes].moveTo(board[picture].position()).setAlpha(1);
    board[successes][success].gotoAndPlay(1);
    successCheck = scope.eachFrame([this] { success_Anim_Loop(); });
    sounds.play(commonVoice(shown.name));
    // Here the confetti accompanies the success animation; otherwise successOver starts it once
    // the animation has ended.
    if (rules.confettiWithSuccess)
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
}

void EggPuzzle::success_Anim_Loop()
{
    const Clip animation = movie[board][successes][success];
    if (!shown.call.empty() && animation.label() == callStarts)
        call = sounds.play(commonSound(shown.call));
    else if (animation.label() == callStops)
        call.stop();
    // Tested after the sound cues, so that a cue on the last frame still takes effect.
    if (!animation.atLastFrame())
        return;
    animation.stop();
    successCheck.cancel();
    successOver();
}

void EggPuzzle::successOver()
{
    sounds.play(boardGoes);
    const Clip board = movie[puzzles::eggs::board];
    // There are two endings. In this one the confetti begins now and finish is not called from
    // here; in the other the confetti has already been started, and the game finishes when the
    // board has gone up.
    if (!rules.confettiWithSuccess) {
        scope.tween(board, 2s, {.to = {.y = -board.height()}});
        if (rules.comesOut)
            comeOut();
        ending.confetitycode(movie[confetti], {.confetti = {.sized = true, .raised = true}});
        return;
    }
    scope.tween(movie[branch], 2s, {.to = {.y = branchHome}});
    scope.tween(board, 2s, {.to = {.y = -board.height()}, .onEnd = [this] { finish(); }});
}

void EggPuzzle::comeOut()
{
    // It leaves the card where the card stands, at the board's scale, hops up out of it and lands in the middle of
    // the grass a little larger, in front of the board that goes up and under the confetti that follows.
    const Clip card = movie[board][successes][success];
    const double scale = movie[board].scaleY();
    // The card sits deep inside the board while the thing belongs to the movie, so the position is
    // converted before it is handed over.
    const Point from = card.toRoot();
    const Point landing{W / 2, 0.7 * H};
    const Clip thing = movie[cameOut].gotoAndStop(pictureNumber).setScale(scale).moveTo(from).show();
    movie.add(thing);
    // With W = 1000, H = 640 and a start at (400, 200), the path passes (450, 123.2) and ends at
    // (500, 448).
    scope.tween(thing, 1200ms,
                {.to = {.scale = 1.2 * scale}, .through = {{(from.x + landing.x) / 2, from.y - 0.12 * H}, landing}});
}

} // namespace zunto
