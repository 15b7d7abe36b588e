#include "games/tracing/colouring/colouring.h"

#include "games/kit/names.h"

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
    ccontent = movie["ccontent"];
    setGame(ccontent, 1.01);
    for (const Clip& child : ccontent.children())
        prepare(child);

    if (const Clip burst = ccontent.find("tapAnim"))
        burst.gotoAndStop(1).hide();
    if (has("multiTapArrow")) {
        for (int k = 2; k <= totalObjs; ++k)
            ccontent.child("tapArrow", k).gotoAndStop(1).hide();
    }
    ccontent["real"].gotoAndStop(1).hide();
}

void Colouring::prepare(const Clip& child)
{
    const std::string& name = child.name();
    if (name.starts_with('c'))
        scope.onTap(child.gotoAndStop(1).setColour(noColour), [this, child] { tapRegion(child); });
    if (name.starts_with('x'))
        scope.onTap(child, [this](const PointerEvent& event) { chooseColour(event.target); });
    if (name.contains("target"))
        child.gotoAndStop(1);
    if (name.contains("obj")) {
        dragging.offer(child.gotoAndStop(1), {.onPickUp = [this](const Clip& crayon) { pickUpCrayon(crayon); },
                                              .judge = [this](const Clip&) { return putDownCrayon(); }});
    }
}

void Colouring::hideArrow() const
{
    hideIfThere(ccontent, has("multiTapArrow") ? "tapArrow" + std::to_string(tapArrowNum) : "tapArrow");
}

void Colouring::chooseColour(const Clip& tapped)
{
    hideArrow();
    const bool clears = tapped.name().contains("wrong") || tapped.name().contains("instance");
    selectedSwatch = clears ? "" : tapped.name();
    selectedColour = colourOfSwatch(selectedSwatch);
    markChosenSwatch(ccontent, selectedSwatch);
}

void Colouring::tapRegion(const Clip& region)
{
    const std::string& name = region.name();
    if (has("noColor")) {
        if (!selectedSwatch.empty() && region.find(selectedSwatch))
            fill(region);
    } else if (selectedColour != noColour) {
        if (name.contains("colorWrong")) {
            sounds.play(packSound(name.substr(name.find('_') + 1)));
        } else {
            fill(region);
            if (has("removecolor"))
                scope.after(vanishingDelay, [this, region] { region.setVisible(complete); });
        }
    }
    checkCompletion();
}

void Colouring::fill(const Clip& region)
{
    scope.offTap(region.setColour(selectedColour));
    if (soundArr.size() > 1)
        sounds.play(packSound(soundArr[1]));
    if (const Clip burst = ccontent.find("tapAnim")) {
        tapBurst.cancel();
        tapBurst = timelines.burst(burst, region.position() + Point{region.width(), region.height()} / 2);
    }
}

void Colouring::checkCompletion()
{
    int next = 1;
    while (next <= totalObjs && isColoured(counted(next)))
        ++next;
    complete = totalObjs > 0 && next > totalObjs;

    if (has("multiTapArrow")) {
        hideArrow(); // Or it would go on pointing at a region that is done.
        if (next <= totalObjs) {
            tapArrowNum = next;
            ccontent.child("tapArrow", next).show().gotoAndPlay(1);
        }
    }
    if (complete)
        bringToLife();
}

void Colouring::bringToLife()
{
    buttons().hideBack();
    buttons().hideSkip();

    const Clip real = ccontent["real"];
    const Clip realInner = real.find("realInner");
    for (int k = 1; k <= totalObjs; ++k) {
        if (realInner)
            realInner.child("color_", k).setTint(counted(k).tint());
        if (!has("removecolor"))
            counted(k).hide();
    }
    for (const Clip& child : ccontent.children())
        scope.offTap(child);
    hideIfThere(ccontent, "borderColoring");
    hideIfThere(ccontent, "other");
    real.show().gotoAndPlay(1);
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
    const std::vector<Clip> targets = ccontent.childrenContaining("target");
    for (const Clip& target : targets) {
        if (crayon["_end"].overlaps(target))
            target.gotoAndStop(crayon.name());
    }
    colorDone = std::ranges::none_of(targets, [](const Clip& target) { return target.frame() == 1; });
}

Drop Colouring::putDownCrayon()
{
    crayonSound.stop();
    scope.off(movie, Pointer::Move);
    if (colorDone) {
        for (const Clip& crayon : ccontent.childrenContaining("obj"))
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
