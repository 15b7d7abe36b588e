/*
 * Runs the wash as a chain of steps, each starting the next from a callback: the dots, the dirty
 * vehicle's arrival, the sponge, the hose, the cloth and the clean finish. A tool is offered for
 * presses, dragged, and withdrawn once the patches or drops pass its test. The tools share `drag`
 * and `toolSound`, so one must give them up before the next takes them. The alpha of the soap
 * patches carries the progress: soaping raises it to 1 and rinsing takes it back to 0.
 */
#include "games/tracing/vehicle_wash.h"

#include "games/tracing/contract.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace tracing::wash;
using tracing::confetti;
using tracing::hintHand;

constexpr std::string_view outWhistle = "whistle/Whistle5";
constexpr std::string_view inWhistle = "whistle/Whistle2";

} // namespace

void VehicleWash::start()
{
    strtGame();
    std::vector<Clip> mcArray = movie.childrenContaining(vehicle);
    // The first child is out of the running even if its name matches, so this loop does not hide
    // it and it cannot be picked.
    std::erase(mcArray, movie.childAt(0));
    for (const Clip& each : mcArray)
        each.gotoAndStop(1).hide();
    const auto picked = content.row(mcArray);
    if (!picked)
        return;
    currentMc = *picked;
    playGame();
}

void VehicleWash::strtGame()
{
    fitCentred(movie[background].gotoAndStop(1), 1.01);
    ending.hide(movie[confetti]);
    rubArrow = scalingheight(movie[tracing::wash::rubArrow], 0.15).hide();
    tapArrow = movie[tracing::wash::tapArrow].gotoAndStop(1).hide();
    pipe = movie[hose].gotoAndStop(1).hide();
    cloth = movie[tracing::wash::cloth].gotoAndStop(1).hide();
    src = movie[sponge].gotoAndStop(1).hide();
    src[foaming].gotoAndStop(1);
    scalingheight(movie[hintHand], 0.15).hide();
}

void VehicleWash::playGame()
{
    music.loop(packSound(tracing::wash::music));
    currentMc[body].gotoAndStop(1).hide();
    currentMc[waterLayer].hide();
    currentMc[wetLayer].hide();
    for (const Clip& part : currentMc.childrenContaining(vehicle))
        part.hide();
    const Clip patches = currentMc[soapLayer][soapPatches];
    for (const char* name : bubbling)
        patches[name].gotoAndStop(1);
    foggArray = patches.childrenContaining(soap);
    // Alpha is the record of the soaping as well as its look: 0 means that the sponge has not been
    // here yet.
    for (const Clip& patch : foggArray)
        patch.setAlpha(0);
    for (const Clip& layer : {currentMc, movie[hintHand], src, rubArrow})
        layer.raise();

    // Measured after the scaling and kept for the whole game: the hose's path, its drag bounds and
    // the target of the gliding arrow all come from this size.
    vehicleSize = scalingheight(currentMc.show(), 0.8).bounds().size();
    // A vehicle 500 high has its top 200 above the middle of the screen, which is 50 lower than if
    // it were centred.
    placing(currentMc, W / 2 - vehicleSize.width / 2, H / 2 - 0.4 * vehicleSize.height);
    dots.start(movie, currentMc, [this] { bringVehicle(); });
}

void VehicleWash::bringVehicle()
{
    sounds.play(packSound(instruction));
    timelines.atLabel(currentMc[body].show().gotoAndPlay(1), waitLabel, [this] { offerSponge(); });
}

void VehicleWash::offerSponge()
{
    currentMc[body].gotoAndStop(dirtyFrame);
    scalingheight(src.show(), 0.2);
    placing(src, W - 1.01 * src.width(), H - 1.15 * src.height());
    src[foaming].play();
    pointTheWay(src);
    offer(src, rubArrow, [this] { onSrcDown(); });
}

// The rubbing is tested on each frame and not on each move. Lifting the finger does not end the
// test; checkGameOver cancels it when the soap is complete.
void VehicleWash::onSrcDown()
{
    hint.dismiss();
    rubbing = scope.eachFrame([this] { checkGameOver(); });
    scope.onMove(src, [this] { onSrcMove(); });
    scope.onRelease(movie, [this] { onSrcUp(); });
}

void VehicleWash::onSrcMove()
{
    if (!toolSound.playing())
        toolSound.play(commonSound("other sounds/BubblesBoiling2"));
    for (const char* name : bubbling)
        currentMc[soapLayer][soapPatches][name].play();
    src.gotoAndStop(2);
    // The sponge starts to follow at the first move after a press, not at the press itself. Later
    // moves find the drag active and leave it alone.
    if (!drag.active())
        dragAbout(src);
}

void VehicleWash::onSrcUp()
{
    toolSound.stop();
    src.gotoAndStop(1);
    drag.cancel();
    scope.off(src, Pointer::Move);
    scope.off(movie, Pointer::Release);
}

// One touch of the sponge's `toolArea` makes a patch fully opaque. The step ends on the first
// frame with no patch left at 0, which is at once if there are no patches.
void VehicleWash::checkGameOver()
{
    const Clip scrubbing = src[toolArea];
    for (const Clip& patch : foggArray) {
        if (patch.overlaps(scrubbing))
            patch.setAlpha(1);
    }
    if (std::ranges::any_of(foggArray, [](const Clip& patch) { return patch.alpha() <= 0; }))
        return;

    rubbing.cancel();
    // The finger may still be down, so its release is carried out here. Without the withdrawal
    // below, a new press would start the rubbing again while the sponge slides away.
    onSrcUp();
    withdraw(src, rubArrow);
    src[foaming].gotoAndStop(1);
    sounds.play(commonSound(outWhistle));
    whistle(inWhistle, 450ms);
    slide(src, {.y = H + src.height()}, 1s);
    // The hose takes two seconds to arrive and the sponge one to leave, so the sponge is off the
    // screen when pourWater hides it.
    bringHose();
}

void VehicleWash::bringHose()
{
    scalingheight(pipe.show().raise(), 0.5);
    placing(pipe, W + pipe.width(), H - 0.5 * pipe.height());
    slide(pipe, {.x = currentMc.x() + 0.75 * vehicleSize.width}, 2s, [this] { pourWater(); });
}

void VehicleWash::pourWater()
{
    src.hide();
    scalingheight(tapArrow.raise(), 0.1);
    hint.pointAt(tapArrow, pipe.position() + Point{0.9 * tapArrow.width(), 0.5 * tapArrow.height()});
    offer(pipe, tapArrow, [this] { pipeDrag(); });
}

void VehicleWash::pipeDrag()
{
    hint.dismiss();
    currentMc[body].hide();
    currentMc[soapLayer].play();
    currentMc[waterLayer].show();
    pipe.gotoAndStop(2);
    toolSound.loop(commonSound("water/WaterFall5"));
    const auto [width, height] = vehicleSize;
    // For a vehicle of 600 by 300 the hose can move 480 across, and only from 200 to 230 below the
    // vehicle's top.
    drag = scope.drag(pipe, {.bounds = Rect{currentMc.x(), currentMc.y() + height / 1.5, 0.8 * width, height / 10}});
    scope.onMove(pipe, [this] { pipeMove(); });
    scope.onRelease(movie, [this] { stopPipeDrag(); });
    rinseTimer = scope.after(300ms, [this] { foggTimer(); });
}

// Clears one patch a tick, 300 ms after the press and then every 100 ms, so ten patches take 1.2 s
// of holding. `foggCount` outlives a release, and the next press goes on from the same patch. When
// all are clear the timer just stops, and pipeMove notices the end.
void VehicleWash::foggTimer()
{
    if (checkFogAlpha())
        return;
    if (foggArray[foggCount].alpha() > 0.3) {
        foggArray[foggCount].setAlpha(0);
        foggCount = (foggCount + 1) % foggArray.size();
    }
    rinseTimer = scope.after(100ms, [this] { foggTimer(); });
}

bool VehicleWash::checkFogAlpha() const
{
    // True also when there are no patches, which keeps foggTimer from indexing an empty list or
    // dividing by its size.
    return std::ranges::none_of(foggArray, [](const Clip& patch) { return patch.alpha() > 0; });
}

void VehicleWash::stopPipeDrag()
{
    toolSound.stop();
    rinseTimer.cancel();
    pipe.gotoAndStop(1);
    drag.cancel();
    scope.off(pipe, Pointer::Move);
    scope.off(movie, Pointer::Release);
}

// The rinse ends at the first move after the last patch has gone; holding the hose still does not
// end it. stopPipeDrag takes this handler off, so the ending runs once.
void VehicleWash::pipeMove()
{
    if (!checkFogAlpha())
        return;
    currentMc[wetLayer].setAlpha(0).show();
    stopPipeDrag();
    withdraw(pipe, tapArrow);
    whistle(outWhistle, 100ms);
    slide(pipe, {.y = H + 1.05 * pipe.height()}, 1500ms, [this] { pipe.hide(); });
    // The water fades out while the drops fade in over the same two seconds. The drops were shown
    // at alpha 0 above, so they do not flash up during the wait.
    scope.after(1s, [this] {
        scope.tween(currentMc[waterLayer], 2s, {.to = {.alpha = 0}, .ease = Ease::QuintInOut});
        scope.tween(currentMc[wetLayer], 2s, {.to = {.alpha = 1}, .onEnd = [this] { bringCloth(); }});
    });
}

void VehicleWash::bringCloth()
{
    scalingheight(cloth.show().raise(), 0.2);
    placing(cloth, W + 1.5 * cloth.width(), H - cloth.height());
    whistle(inWhistle, 100ms);
    slide(cloth, {.x = W - 1.01 * cloth.width()}, 1s, [this] { cleanWater(); });
}

void VehicleWash::cleanWater()
{
    currentMc[waterLayer].gotoAndStop(1);
    for (const char* name : bubbling)
        currentMc[soapLayer][soapPatches][name].gotoAndStop(1);
    // The body has been hidden since pipeDrag, so this change from dirty to clean is not seen
    // until showCleanVehicle shows it.
    currentMc[body].gotoAndStop(cleanFrame);
    pointTheWay(cloth);
    offer(cloth, rubArrow, [this] { clothDrag(); });
}

void VehicleWash::clothDrag()
{
    hint.dismiss();
    rubbing = scope.eachFrame([this] { finalEnter(); });
    dragAbout(cloth);
    toolSound.loop(commonSound("Sfx/SfxSurfaceWipe1"));
    scope.onRelease(movie, [this] { clothDragUp(); });
}

// The frame test keeps running after a release, so a cloth left lying on a drop goes on wiping it.
void VehicleWash::clothDragUp()
{
    toolSound.stop();
    drag.cancel();
    scope.off(movie, Pointer::Release);
}

void VehicleWash::finalEnter()
{
    const Clip wiping = cloth[toolArea];
    const std::vector<Clip> drops = currentMc[wetLayer].childrenContaining(tracing::segment);
    for (const Clip& drop : drops) {
        // A drop that starts at alpha 1 needs 19 frames under the cloth: after 18 it is at 0.10,
        // still above the limit of 0.07, and after 19 at 0.05.
        if (drop.overlaps(wiping))
            drop.setAlpha(drop.alpha() - 0.05);
    }
    if (std::ranges::any_of(drops, [](const Clip& drop) { return drop.alpha() > 0.07; }))
        return;

    rubbing.cancel();
    drag.cancel();
    withdraw(cloth, rubArrow);
    whistle(outWhistle, 100ms);
    slide(cloth, {.y = H + 1.01 * cloth.width()}, 1s, [this] { showCleanVehicle(); });
}

void VehicleWash::showCleanVehicle()
{
    toolSound.stop();
    currentMc[wetLayer].hide();
    const Clip done = currentMc[body].show().play();

    const auto washed = std::ranges::find_if(
        vehicles, [name = currentMc.name()](const Vehicle& each) { return vehicleOf(each) == name; });
    std::vector<Location> chimeAndWord{commonSound("Sfx/SfxWindChime2")};
    // A vehicle that is not in the table still gets its chime and the ending, but no word and no
    // sound of its own.
    if (washed != vehicles.end()) {
        chimeAndWord.push_back(packSound(washed->word));
        timelines.atLabel(done, goLabel, [this, washed] { sounds.play(commonSound(washed->sound)); });
    }
    timelines.atLabel(done, praiseLabel, [this, chimeAndWord] { sounds.playInTurn(chimeAndWord); });
    timelines.atEnd(done, [this, done] {
        done.stop();
        cloth.hide();
        constexpr Staging overAll{.sized = true, .raised = true};
        ending.confetitycode(movie[confetti], {.ground = ending::Dimmed{overAll}, .confetti = overAll});
    });
}

void VehicleWash::offer(const Clip& tool, const Clip& arrow, const PointerHandler& handler)
{
    scope.onPress(tool, handler);
    scope.onPress(arrow, handler);
}

void VehicleWash::withdraw(const Clip& tool, const Clip& arrow)
{
    scope.offPress(tool);
    scope.offPress(arrow);
}

void VehicleWash::pointTheWay(const Clip& tool)
{
    const Point middle = currentMc.position() + Point{vehicleSize.width, vehicleSize.height} / 2;
    hint.glide(rubArrow.raise(), tool.position(), middle, 2s);
}

void VehicleWash::dragAbout(const Clip& tool)
{
    const Point least{tool.width() / 2, tool.height() / 2};
    // The bounds are for the tool's position: a tool 200 wide stays between 100 and W - 100.
    drag = scope.drag(tool, {.bounds = Rect{least.x, least.y, W - 2 * least.x, H - 2 * least.y}});
}

void VehicleWash::slide(const Clip& tool, Look to, Duration length, Action then)
{
    scope.tween(tool, length, {.to = to, .ease = Ease::QuintInOut, .onEnd = std::move(then)});
}

void VehicleWash::whistle(std::string_view sound, Duration delay)
{
    // The view is read only after the delay, so its characters must outlive the call. The callers
    // pass constants made from literals.
    scope.after(delay, [this, sound] { sounds.play(commonSound(sound)); });
}

} // namespace zunto
