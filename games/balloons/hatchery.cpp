/*
 * Runs a hunt for eggs that crack tap by tap and then open or let something out. The eggs are
 * laid, may first have to land, and are then offered to the inherited hunt, whose taps come back
 * through pop. An egg's place in pieces is also its index into cracked and watching, so those
 * lists must keep the same order. The callback for a last tap is held until the animation has
 * finished.
 */
#include "games/balloons/hatchery.h"

#include "games/balloons/contract.h"

#include <algorithm>

namespace zunto {

Hatchery::Hatchery(Stage& stage, HuntRules rules, EggRules eggRules)
    : FindTheTarget(stage, std::move(rules)), eggs(std::move(eggRules))
{
}

void Hatchery::setUp()
{
    if (eggs.one)
        return layOne(*eggs.one);
    if (eggs.arrow) {
        const Clip arrow = scene[eggs.arrow].setInput(Input::None);
        hint.pointAt(arrow, arrow.position());
    }
    if (eggs.hidden)
        if (const Clip never = scene.find(eggs.hidden))
            never.hide();
    std::vector<Clip> laid = scene.childrenContaining(eggs.egg);
    for (const Clip& egg : laid)
        egg.gotoAndStop(1);
    lay(std::move(laid));
}

/// The things that come out wait, hidden at their size, and so do the eggs but the one drawn.
void Hatchery::layOne(const Placed& at)
{
    std::vector<Clip> laid;
    for (const Clip& child : movie.children()) {
        if (child.name().contains(eggs.egg))
            laid.push_back(scalingheight(child.gotoAndStop(1), at.height).hide());
        else if (eggs.burstsOut && child.name().contains(eggs.burstsOut->thing))
            scalingheight(child.gotoAndStop(1), eggs.burstsOut->height).hide();
    }
    if (laid.empty())
        return;
    // Shuffling makes the front egg the random draw; the others stay hidden and are never offered.
    random.ShuffleArray(laid);
    placing(laid.front(), at.x * W, at.y * H).show();
    lay({laid.front()});
}

void Hatchery::lay(std::vector<Clip> laid)
{
    // Without a landing label the eggs are offered at once. With one, only the first egg is played
    // and watched, so at least one must have been laid.
    if (!eggs.landsOn)
        return offerEggs(std::move(laid));
    // It knocks as it lands, and waits there for its first tap.
    const Clip egg = laid.front().gotoAndPlay(1);
    watching.resize(1);
    watching[0] = scope.eachFrame([this, egg, laid = std::move(laid)] {
        if (egg.frame() == eggs.knockFrame)
            sounds.play(commonSound(eggs.knock));
        if (egg.label() == eggs.landsOn) {
            // Slot 0 is given up before the eggs are offered, because the opening of egg 0 uses it
            // again.
            watching[0].cancel();
            egg.stop();
            offerEggs(laid);
        }
    });
}

void Hatchery::offerEggs(std::vector<Clip> laid)
{
    // Each crack counts as a find: three eggs of two cracks make six.
    const int finds = int(laid.size()) * eggs.cracks;
    cracked.assign(laid.size(), 0);
    watching.resize(laid.size());
    offer(std::move(laid), {}, {}, finds);
    if (eggs.shakeEvery)
        shakeWhileWhole();
    if (!eggs.rattles.empty())
        rattle(0);
}

void Hatchery::shakeWhileWhole()
{
    // An egg on frame 1 is still whole. The sound repeats while at least one such egg is left, and
    // the chain ends for good once there is none.
    if (std::ranges::none_of(pieces, [](const Clip& egg) { return egg.frame() == 1; }))
        return;
    sounds.play(commonSound(eggs.shake));
    scope.after(*eggs.shakeEvery, [this] { shakeWhileWhole(); });
}

/// The egg holds on the frame of its crack and rattles there until its tap.
void Hatchery::rattle(std::size_t k)
{
    const Clip egg = pieces.at(k);
    // The last rattle serves all later cracks: with two rattles, counts 0, 1 and 2 give stages 0,
    // 1 and 1. The list must not be empty, which the callers check.
    const std::size_t stage = std::size_t(std::min(cracked.at(k), int(eggs.rattles.size()) - 1));
    rattling = timelines.soundCues(egg[eggs.rattles[stage]], {{eggs.rattleCue, commonSound(eggs.shake)}});
}

void Hatchery::pop(const Clip& egg, Action done)
{
    const std::size_t k = std::size_t(std::ranges::find(pieces, egg) - pieces.begin());
    rattling.cancel();
    // The tap is counted before the test: with three cracks, taps one and two each advance a frame
    // and the third hatches the egg.
    if (++cracked.at(k) < eggs.cracks) {
        egg.gotoAndStop(egg.frame() + 1);
        if (!eggs.rattles.empty())
            rattle(k);
        listen(k);
        return done();
    }
    hatch(egg, std::move(done));
}

void Hatchery::hatch(const Clip& egg, Action done)
{
    if (eggs.burstsOut)
        return burstOut(std::size_t(std::ranges::find(pieces, egg) - pieces.begin()), *eggs.burstsOut, std::move(done));
    egg.gotoAndStop(eggs.opening);
    egg[eggs.opening].gotoAndPlay(1);
    if (eggs.revealPlays)
        egg[eggs.opening][eggs.holder][eggs.reveal].gotoAndPlay(1);
    const std::size_t k = std::size_t(std::ranges::find(pieces, egg) - pieces.begin());
    // Each egg has its own slot, so one that is opening does not disturb the watch on another.
    watching.at(k) = scope.eachFrame([this, egg, k, done = std::move(done)] {
        if (opened(egg)) {
            watching.at(k).cancel();
            done();
        }
    });
}

/// The rules of an egg that is opening, on each frame. Tests whether it is open.
bool Hatchery::opened(const Clip& egg)
{
    const Clip inner = egg[eggs.opening];
    const Clip reveal = inner[eggs.holder][eggs.reveal];
    if (eggs.letterShown)
        inner[eggs.holder].gotoAndStop(content.number());
    if (eggs.halt && reveal.label() == eggs.halt) {
        inner.stop();
        scope.onTap(egg, [this, egg, inner] {
            scope.offTap(egg);
            sounds.play(commonSound(rules.find));
            inner.play();
        });
    }
    if (eggs.voiceFrame > 0 && reveal.frame() == eggs.voiceFrame)
        sounds.play(letterVoice());
    if (eggs.comesOut && inner.label() == eggs.comesOut) {
        sounds.play(commonSound(eggs.chime));
        reveal.gotoAndPlay(1);
        sounds.play(packSound(movie.label()));
    }
    // One frame before its end, both clips jump to their last frames: a reveal of 20 frames goes
    // from 19 to 20, and the tests below can then pass in this same call.
    if (reveal.frame() == reveal.frameCount() - 1) {
        reveal.gotoAndStop(reveal.frameCount());
        inner.gotoAndStop(inner.frameCount());
    }
    if (inner.atLastFrame()) {
        inner.stop();
        scope.offTap(egg);
    }
    return egg.frame() == 2 && reveal.atLastFrame();
}

void Hatchery::burstOut(std::size_t k, const BurstOut& out, Action done)
{
    const Clip egg = pieces.at(k);
    std::vector<Moment> moments;
    const std::size_t row = content.index().value_or(0);
    for (const Heard& heard : out.heard) {
        // The voice for the content's row wins, then the sound for that row, then the general
        // sound. For row 2, two voices and three sounds give sounds[2]. Content without an index
        // uses row 0.
        Location sound = heard.sound ? commonSound(heard.sound) : Location{};
        if (row < heard.voices.size())
            sound = packVoice(heard.voices[row]);
        else if (row < heard.sounds.size())
            sound = commonSound(heard.sounds[row]);
        moments.push_back({.frame = heard.frame, .label = heard.label, .sound = std::move(sound)});
    }
    egg.gotoAndPlay(egg.frame() + 1);
    watching.at(k) = scope.eachFrame([this, k, egg, out, moments = std::move(moments), done = std::move(done)] {
        // The thing appears while the egg is still playing: with 30 frames and beforeEnd 5, at
        // frame 25. It takes done along, so the find ends when the thing has finished, not the
        // egg.
        if (egg.frame() == egg.frameCount() - out.beforeEnd)
            letOut(movie[contract::numbered(out.thing, content.number())].moveTo(egg.position()), moments, done);
        if (egg.atLastFrame()) {
            watching.at(k).cancel();
            egg.hide();
        }
    });
}

void Hatchery::letOut(const Clip& thing, std::vector<Moment> moments, Action done)
{
    thing.show().gotoAndPlay(1);
    showing = scope.eachFrame([this, thing, moments = std::move(moments), done = std::move(done)] {
        for (const Moment& moment : moments) {
            // A positive frame number decides alone; the label is compared only when there is
            // none.
            if (moment.frame > 0 ? thing.frame() == moment.frame : thing.label() == moment.label)
                sounds.play(moment.sound);
        }
        // Tested after the sounds, so a moment on the last frame is still heard.
        if (thing.atLastFrame()) {
            showing.cancel();
            thing.stop().hide();
            done();
        }
    });
}

} // namespace zunto
