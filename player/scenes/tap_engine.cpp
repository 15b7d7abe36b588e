/*
 * Sorts clips into lists by behaviour, attaches tap handlers, and on every frame acts on the
 * labels the clips have reached. A scene is set up by setAll(), then the calls that add clips,
 * then divideAllClips(). From then on the handlers start clips, and manageAndStop() stops, resets
 * or releases them and plays the sounds their labels name. Both halves share `dic`, the names of
 * clips held until a condition is met, and `wait`, the one left/right clip that waits for its
 * clock.
 */
#include "player/scenes/tap_engine.h"

#include "runtime/movie/movie.h"
#include "runtime/sound/sound_cues.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr double runStep = 7;

void stopIfResting(const Clip& clip)
{
    if (clip.label() == "stop")
        clip.stop();
}

void enlist(std::vector<Clip>& list, const Clip& clip)
{
    list.push_back(clip);
    stopIfResting(clip);
}

void stopTakingTaps(const Clip& clip)
{
    clip.setInput(Input::ChildrenOnly);
}

void reset(const Clip& clip)
{
    clip.gotoAndStop("stop").setInput(Input::Normal);
}

bool isSide(std::string_view text)
{
    return text == "ONLEFT" || text == "ONRIGHT";
}

/// The inner clip that a multi button plays; nothing for any other clip.
Clip playedByMultiButton(const Clip& clip)
{
    // The button sits in a "_MULTI" clip, which sits in the inner clip, hence the two steps up.
    return flagged(clip, "_TAP_M") && flagged(clip.parent(), "_MULTI") ? clip.parent().parent() : Clip{};
}

void eachOnDisplay(const std::vector<Clip>& clips, const auto& pass)
{
    for (const Clip& clip : clips)
        if (clip.onDisplay())
            pass(clip);
}

} // namespace

bool flagged(const Clip& clip, std::string_view flag)
{
    return clip && clip.name().contains(flag);
}

void TapSoundClass::loadAndPlaySound(std::string_view label)
{
    if (const auto file = soundOfCue(label))
        channels.play(inApp(*file));
}

TAPDocClass::TAPDocClass(Stage& stage, double screenWidth)
    : tapSound(stage), listeners(stage, "tap engine"), screenWidth(screenWidth)
{
}

void TAPDocClass::setAll()
{
    // The old handlers go with the old lists. A pending wait is not touched here; removeTAPStuff()
    // ends it.
    listeners.clear();
    for (auto* list : {&innerClipArr, &tapClipArr, &loopClipArr, &syncClipArr, &osClipArr})
        list->clear();
    dic.clear();
}

void TAPDocClass::innerClipSet(const Clip& clip)
{
    // The recursion below also passes "_MULTI" clips, which are searched for children but not
    // listed unless they carry "_INNER" too.
    if (flagged(clip, "_INNER"))
        innerClipArr.push_back(clip);
    for (const Clip& child : clip.children()) {
        if (flagged(child, "_TAP")) {
            tapClipSet(child);
        } else if (flagged(child, "_SYNC")) {
            syncClipSet(child);
        } else if (flagged(child, "_LOOP")) {
            loopClipSet(child);
        } else if (flagged(child, "_MULTI")) {
            stopIfResting(clip);
            innerClipSet(child);
        }
    }
}

void TAPDocClass::tapClipSet(const Clip& clip)
{
    enlist(tapClipArr, clip);
}

void TAPDocClass::loopClipSet(const Clip& clip)
{
    enlist(loopClipArr, clip);
}

void TAPDocClass::syncClipSet(const Clip& clip)
{
    enlist(syncClipArr, clip);
}

void TAPDocClass::onlySoundClipSet(const Clip& clip)
{
    enlist(osClipArr, clip);
}

void TAPDocClass::divideAllClips()
{
    for (const Clip& clip : tapClipArr)
        listeners.onTap(clip, [this, clip] { tapPlay(clip); });
    for (const Clip& clip : loopClipArr)
        armLoop(clip);
    for (const Clip& clip : syncClipArr)
        listeners.onTap(clip, [this, clip](const PointerEvent& tap) { syncPlay(clip, tap.target); });
    for (const Clip& clip : osClipArr)
        listeners.onTap(clip, [this, clip] { onlySoundPlay(clip); });
}

void TAPDocClass::tapPlay(const Clip& clip)
{
    if (!flagged(clip, "_ONLYR")) {
        clip.play();
    } else if (!flagged(clip, "_DIS")) {
        stopTakingTaps(clip);
        // tapClipStop() looks for this name to know that the clip was tapped, and resets the clip
        // once it plays into another section.
        dic.insert(clip.name());
        clip.gotoAndPlay("stop");
    }
    checkInnerNameAndPlay(clip);
}

void TAPDocClass::checkInnerNameAndPlay(const Clip& clip)
{
    const Clip parent = clip.parent();
    // At "tapstop" or "tapplay" the inner clip stands still while the tapped clip plays;
    // tapClipStop() lets it go again.
    if (flagged(parent, "_INNER") && (parent.sectionLabel() == "tapstop" || parent.sectionLabel() == "tapplay")) {
        hold(parent);
    } else if (const Clip inner = playedByMultiButton(clip)) {
        stopTakingTaps(clip);
        inner.gotoAndPlay("stop");
    }
}

void TAPDocClass::hold(const Clip& inner)
{
    dic.insert(inner.stop().name());
}

void TAPDocClass::armLoop(const Clip& clip)
{
    listeners.onTap(clip, [this, clip] {
        clip.gotoAndPlay("tapStart");
        // Further taps do not restart the run; loopClipStop() arms the clip again on its last
        // frame.
        listeners.offTap(clip);
    });
}

void TAPDocClass::syncPlay(const Clip& clip, const Clip& touched)
{
    if (!flagged(clip, "_SYNC_D")) {
        clip.play();
        return;
    }
    // One wait exists for the whole engine, so a tap on a left/right clip drops the earlier one
    // even if it hits neither side.
    wait.reset();
    const std::vector<Clip> clocks = clip.childrenContaining("_SYNCINNER");
    if (!clocks.empty() && isSide(touched.name())) {
        stopTakingTaps(clip);
        wait = {clip, clocks.back(), touched.name()};
    }
}

void TAPDocClass::onlySoundPlay(const Clip& clip)
{
    for (const Label& label : clip.labels())
        if (label.name.contains("OPS_"))
            tapSound.loadAndPlaySound(label.name);
}

void TAPDocClass::manageAndStop()
{
    eachOnDisplay(tapClipArr, [this](const Clip& clip) { tapClipStop(clip); });
    eachOnDisplay(loopClipArr, [this](const Clip& clip) { loopClipStop(clip); });
    eachOnDisplay(syncClipArr, [this](const Clip& clip) { syncClipStop(clip); });
    eachOnDisplay(innerClipArr, stopIfResting);
    eachOnDisplay(osClipArr, [this](const Clip& clip) { osClipStop(clip); });
    // Last, so that the next pass finds the clip past the label that would end its side.
    setLEFTRIGHTClip();
}

void TAPDocClass::tapClipStop(const Clip& clip)
{
    const Clip parent = clip.parent();
    runClips(clip);
    // The tap switched the button off; it takes taps again once the inner clip has played to its
    // end.
    if (const Clip inner = playedByMultiButton(clip); inner && inner.atLastFrame())
        reset(clip);
    if (flagged(clip, "_ONLYR") && clip.sectionLabel() != "stop" && !clip.sectionLabel().contains("PS") &&
        dic.erase(clip.name()) > 0)
        reset(clip);

    // From "tapstop" the inner clip starts over at frame 1 when the tapped clip rests; from
    // "tapplay", below, it goes on from where it stood once the clip reaches its last frame. The
    // erasing comes last in each test, so that a hold outlives the frames on which the other
    // conditions fail.
    if (clip.label() == "stop" && parent.sectionLabel() == "tapstop" && dic.erase(parent.name()) > 0)
        parent.gotoAndPlay(1);
    stopIfResting(clip);
    if (clip.atLastFrame() && parent.sectionLabel() == "tapplay" && dic.erase(parent.name()) > 0)
        parent.play();

    if (clip.label() == "SYNCPLAY")
        clip.gotoAndStop("stop");
    if (clip.label().contains("PS_"))
        tapSound.loadAndPlaySound(clip.label());
    if (clip.label() == "both" || (flagged(clip, "_ASYNC") && clip.label() == "PLAYANOTHER"))
        getAllClipLabels(clip.name());
}

void TAPDocClass::runClips(const Clip& clip) const
{
    // With a width of 100 and a screen of 1000, a clip at -98 moves to -105, which is past -100,
    // so the next pass puts it at 1100.
    if (flagged(clip, "_RUNN"))
        clip.setX(clip.x() >= -clip.width() ? clip.x() - runStep : screenWidth + clip.width());
    else if (flagged(clip, "_RUNP"))
        clip.setX(clip.x() + runStep);
}

void TAPDocClass::loopClipStop(const Clip& clip)
{
    if (clip.atLastFrame())
        armLoop(clip);
    if (clip.label() == "idleStop")
        clip.gotoAndPlay("idleStart");
}

void TAPDocClass::syncClipStop(const Clip& clip)
{
    // A clip that plays from "ONLEFT" and runs onto "ONRIGHT" has finished its side, so it goes
    // back to "stop" and takes taps again.
    if (flagged(clip, "_SYNC_D") && isSide(clip.label()))
        reset(clip);
    if (clip.label().contains("PS_"))
        tapSound.loadAndPlaySound(clip.label());
    stopIfResting(clip);
    if (clip.label() == "SYNCPLAY")
        getAllClipLabels(clip.name());
}

void TAPDocClass::osClipStop(const Clip& clip)
{
    stopIfResting(clip);
    // "OPS_" contains "PS_", so without the second test the sounds meant for taps would also play
    // as their frames pass.
    if (clip.label().contains("PS_") && !clip.label().contains("OPS_"))
        tapSound.loadAndPlaySound(clip.label());
}

void TAPDocClass::setLEFTRIGHTClip()
{
    if (wait && wait->syncInnerChild.label() == wait->rightleftName) {
        wait->rightleftClip.gotoAndPlay(wait->rightleftName);
        wait.reset();
    }
}

void TAPDocClass::getAllClipLabels(const std::string& trigger)
{
    // `trigger` is the name of the clip that set this off: if "A_TAP" reaches "both", the tap
    // clips on display with a frame labelled "A_TAP" jump there, and their inner parents are held.
    eachOnDisplay(tapClipArr, [&](const Clip& clip) {
        if (std::ranges::count(clip.labels(), trigger, &Label::name) == 0)
            return;
        clip.gotoAndPlay(trigger);
        if (flagged(clip.parent(), "_INNER"))
            hold(clip.parent());
    });
}

void TAPDocClass::removeTAPStuff()
{
    wait.reset();
    tapSound.muteAll();
}

void TAPDocClass::close()
{
    wait.reset();
    // removeTAPStuff() leaves the tap handlers in place; here they end too.
    listeners.close();
    tapSound.removeAllSoundInstance();
}

} // namespace zunto
