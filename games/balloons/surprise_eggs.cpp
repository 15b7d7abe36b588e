/*
 * Lets every egg of the scene be cracked by a tap and follows each opening egg frame by frame.
 * `pop` starts the egg's inner clip and keeps a watch at the egg's place in `opening`; the watch
 * calls `openUp` until that reports the end, then cancels itself and runs `done`. Letters and
 * animals share this path, but differ in pack, in the shaking sound and in what sets off their
 * sounds.
 */
#include "games/balloons/surprise_eggs.h"

#include "games/balloons/contract.h"
#include "games/kit/words/letters.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = balloons::eggs;

constexpr Duration shakeEvery = 2000ms;

Clip innerOf(const Clip& egg)
{
    return egg[parts::egg];
}

Clip revealOf(const Clip& egg)
{
    return innerOf(egg)[parts::letter][parts::reveal];
}

HuntRules eggRules(Surprise surprise)
{
    const bool letter = surprise == Surprise::Letter;
    return {.pack = letter ? parts::letters::key : parts::animals::key,
            .music = letter ? parts::letters::music : parts::animals::music,
            .ask = parts::instruction,
            .targets = letter ? alphabetLetters.size() : parts::animals::animals.size(),
            .find = "other sounds/Crack1",
            .spoken = false,
            .miss = nullptr,
            .confetti = {.ground = ending::DimmerAsItIs{{.sized = true, .raised = true}},
                         .confetti = {.sized = true, .raised = true}},
            .backInCorner = !letter};
}

} // namespace

// The base is built before the member is set; `surprise` in these initialisers is the parameter,
// so `eggRules` gets the right kind.
SurpriseEggs::SurpriseEggs(Stage& stage, Surprise surprise)
    : FindTheTarget(stage, eggRules(surprise)), surprise(surprise)
{
}

void SurpriseEggs::setUp()
{
    // The frame chosen here also decides the sound: `openUp` plays the pack sound named by the
    // label on which the root stands.
    if (surprise == Surprise::Animal)
        movie.gotoAndStop(content.number());
    field = fitCentred(movie[parts::field], 1.01);
    const Clip arrow = field[parts::arrow].setInput(Input::None);
    hint.pointAt(arrow, arrow.position());
    // The letters' character is never seen.
    if (const Clip character = field.find(parts::letters::character))
        character.hide();
    std::vector<Clip> eggs = field.childrenContaining(parts::egg);
    for (const Clip& egg : eggs)
        egg.gotoAndStop(1);
    offer(std::move(eggs), {});
    // One slot for each piece, since `pop` uses an egg's index in `pieces` as its index here.
    opening.resize(pieces.size());
    if (surprise == Surprise::Animal)
        shakeSoundLoop();
}

void SurpriseEggs::shakeSoundLoop()
{
    // An egg counts as whole while it stands on frame 1, which `pop` makes it leave. Once eggs 1
    // and 2 have both left it, the loop returns without setting its next turn and so ends for
    // good.
    const auto whole = [&](int k) { return field[parts::eggOf(k)].frame() == 1; };
    if (!whole(1) && !whole(2))
        return;
    sounds.play(commonSound("other sounds/Egg Shake"));
    scope.after(shakeEvery, [this] { shakeSoundLoop(); });
}

void SurpriseEggs::pop(const Clip& egg, Action done)
{
    egg.gotoAndStop(parts::egg);
    innerOf(egg).gotoAndPlay(1);
    if (surprise == Surprise::Animal)
        revealOf(egg).gotoAndPlay(1);
    const std::size_t k = std::size_t(std::ranges::find(pieces, egg) - pieces.begin());
    opening.at(k) = scope.eachFrame([this, egg, k, done = std::move(done)] {
        if (openUp(egg)) {
            opening.at(k).cancel();
            done();
        }
    });
}

/// The rules of an egg that is opening, on each frame. Tests whether it is open.
bool SurpriseEggs::openUp(const Clip& egg)
{
    const Clip inner = innerOf(egg);
    const Clip reveal = revealOf(egg);
    if (surprise == Surprise::Letter) {
        // Set anew on each frame, so the letter keeps to the content number's frame while the
        // inner clip plays: number 3 shows frame 3.
        inner[parts::letter].gotoAndStop(content.number());
        // There the egg holds until a tap, if one comes, cracks it on.
        if (reveal.label() == parts::letters::halt) {
            inner.stop();
            scope.onTap(egg, [this, egg, inner] {
                scope.offTap(egg);
                sounds.play(commonSound("other sounds/Crack1"));
                inner.play();
            });
        }
        if (reveal.frame() == parts::letters::voiceFrame)
            sounds.play(letterVoice());
    } else if (inner.label() == parts::animals::comesOut) {
        sounds.play(commonSound("Sfx/SfxWindChime4"));
        reveal.gotoAndPlay(1);
        sounds.play(packSound(movie.label()));
    }
    // One frame before its end, at 39 of 40, the reveal is put on its last frame and the inner
    // clip on its own, so both come to rest together, even if the inner clip was still held.
    if (reveal.frame() == reveal.frameCount() - 1) {
        reveal.gotoAndStop(reveal.frameCount());
        inner.gotoAndStop(inner.frameCount());
    }
    if (inner.atLastFrame()) {
        inner.stop();
        // Takes off the tap set at the halt, which is still there if the child never used it.
        scope.offTap(egg);
    }
    return egg.frame() == 2 && reveal.atLastFrame();
}

} // namespace zunto
