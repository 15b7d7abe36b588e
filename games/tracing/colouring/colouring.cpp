/*
 * Runs one colouring page, whose children's names decide how it is played. start prepares each
 * child; from there taps go through chooseColour, tapRegion and checkCompletion to bringToLife,
 * while crayons go through pickUpCrayon, rubCrayon and putDownCrayon. Both ways lead to speakWord
 * and then the final animation. ccontent must be set before the rest, since has and counted look
 * things up in it.
 */
#include "games/tracing/colouring/colouring.h"

#include "games/kit/names.h"
#include "games/tracing/contract.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr auto vanishingDelay = 1000ms;
constexpr auto wordDelay = 800ms;
constexpr auto endScreenDelay = 2200ms;

void hideIfThere(const Clip& parent, std::string_view name)
{
    if (const Clip child = parent.find(name))
        child.hide();
}

} // namespace

void Colouring::start()
{
    loopSound();
    ccontent = movie[tracing::colouring::board];
    setGame(ccontent, 1.01);
    for (const Clip& child : ccontent.children())
        prepare(child);

    if (const Clip burst = ccontent.find(tracing::colouring::burst))
        burst.gotoAndStop(1).hide();
    // Hint 1 stays, in step with tapArrowNum; with 4 counted regions, hints 2 to 4 are hidden
    // until checkCompletion shows them.
    if (has(tracing::colouring::manyHints)) {
        for (int k = 2; k <= totalObjs; ++k)
            ccontent.child(tracing::colouring::hint, k).gotoAndStop(1).hide();
    }
    ccontent[tracing::colouring::alive].gotoAndStop(1).hide();
}

void Colouring::prepare(const Clip& child)
{
    const std::string& name = child.name();
    if (name.starts_with('c'))
        scope.onTap(child.gotoAndStop(1).setColour(noColour), [this, child] { tapRegion(child); });
    if (name.starts_with('x'))
        scope.onTap(child, [this](const PointerEvent& event) { chooseColour(event.target); });
    if (name.contains(tracing::colouring::target))
        child.gotoAndStop(1);
    if (name.contains(tracing::colouring::crayon)) {
        dragging.offer(child.gotoAndStop(1), {.onPickUp = [this](const Clip& crayon) { pickUpCrayon(crayon); },
                                              .judge = [this](const Clip&) { return putDownCrayon(); }});
    }
}

void Colouring::hideArrow() const
{
    hideIfThere(ccontent, has(tracing::colouring::manyHints) ? contract::numbered(tracing::colouring::hint, tapArrowNum)
                                                             : std::string{tracing::colouring::hint});
}

void Colouring::chooseColour(const Clip& tapped)
{
    hideArrow();
    const bool clears = tapped.name().contains(tracing::colouring::clearing) ||
                        tapped.name().contains(tracing::colouring::clearingKind);
    selectedSwatch = clears ? "" : tapped.name();
    selectedColour = colourOfSwatch(selectedSwatch);
    markChosenSwatch(ccontent, selectedSwatch);
}

void Colouring::tapRegion(const Clip& region)
{
    const std::string& name = region.name();
    // On such a page a region is filled only if it has a child named after the chosen swatch, and
    // clearsWrong is not consulted.
    if (has(tracing::colouring::onlyTheRight)) {
        if (!selectedSwatch.empty() && region.find(selectedSwatch))
            fill(region);
    } else if (selectedColour != noColour) {
        if (name.contains(tracing::colouring::strangerRegion)) {
            // "colorWrong_cat" plays "cat". Without an underscore npos + 1 wraps to 0, and the
            // whole name is used.
            sounds.play(packSound(name.substr(name.find('_') + 1)));
        } else {
            fill(region);
            // `complete` is read when the timer fires, not now: the region that finishes the page
            // stays visible, as does one painted less than a second before that.
            if (has(tracing::colouring::clearsWrong))
                scope.after(vanishingDelay, [this, region] { region.setVisible(complete); });
        }
    }
    checkCompletion();
}

void Colouring::fill(const Clip& region)
{
    // A painted region hears no more taps, so its colour is final.
    scope.offTap(region.setColour(selectedColour));
    if (soundArr.size() > 1)
        sounds.play(packSound(soundArr[1]));
    if (const Clip burst = ccontent.find(tracing::colouring::burst)) {
        // The previous burst is cancelled because all share one clip. The new one goes to the
        // region's middle: at (100, 40), 60 wide and 20 high, that is (130, 50).
        tapBurst.cancel();
        tapBurst = timelines.burst(burst, region.position() + Point{region.width(), region.height()} / 2);
    }
}

void Colouring::checkCompletion()
{
    // Stops at the first region without colour: with 1 and 3 of 3 painted, next is 2 and the hint
    // goes there. With totalObjs 0 the page does not count as complete.
    int next = 1;
    while (next <= totalObjs && isColoured(counted(next)))
        ++next;
    complete = totalObjs > 0 && next > totalObjs;

    if (has(tracing::colouring::manyHints)) {
        hideArrow(); // Or it would go on pointing at a region that is done.
        if (next <= totalObjs) {
            tapArrowNum = next;
            ccontent.child(tracing::colouring::hint, next).show().gotoAndPlay(1);
        }
    }
    if (complete)
        bringToLife();
}

void Colouring::bringToLife()
{
    buttons().hideBack();
    buttons().hideSkip();

    const Clip real = ccontent[tracing::colouring::alive];
    const Clip realInner = real.find(tracing::colouring::aliveInner);
    for (int k = 1; k <= totalObjs; ++k) {
        if (realInner)
            realInner.child(tracing::colouring::region, k).setTint(counted(k).tint());
        if (!has(tracing::colouring::clearsWrong))
            counted(k).hide();
    }
    for (const Clip& child : ccontent.children())
        scope.offTap(child);
    hideIfThere(ccontent, tracing::colouring::border);
    hideIfThere(ccontent, tracing::colouring::lines);
    real.show().gotoAndPlay(1);
    // speakWord waits another 2200 ms, so the final animation comes 3000 ms after the picture
    // starts to play.
    scope.after(wordDelay, [this] { speakWord(); });
}

void Colouring::pickUpCrayon(const Clip& crayon)
{
    crayonSound.loop(packSound(wordOf(crayon)));
    hideArrow();
    scope.onMove(movie, [this, crayon] { rubCrayon(crayon); });
}

void Colouring::rubCrayon(const Clip& crayon)
{
    const std::vector<Clip> targets = ccontent.childrenContaining(tracing::colouring::target);
    for (const Clip& target : targets) {
        if (crayon[tracing::colouring::crayonTip].overlaps(target))
            target.gotoAndStop(crayon.name());
    }
    // Frame 1 is the untouched look that prepare gave, so the work is done once every target has
    // left it, by whichever crayon.
    colorDone = std::ranges::none_of(targets, [](const Clip& target) { return target.frame() == 1; });
}

Drop Colouring::putDownCrayon()
{
    crayonSound.stop();
    scope.off(movie, Pointer::Move);
    // Withdrawing the crayons keeps a later drop from speaking the word again.
    if (colorDone) {
        for (const Clip& crayon : ccontent.childrenContaining(tracing::colouring::crayon))
            dragging.withdraw(crayon);
        speakWord();
    }
    return Drop::Returned;
}

void Colouring::speakWord()
{
    sounds.stopAll();
    sounds.play(packSound(phonicsStr));
    scope.after(endScreenDelay, [this] { playFinalAnimation(); });
}

} // namespace zunto
