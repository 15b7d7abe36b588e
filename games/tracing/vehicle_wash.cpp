#include "games/tracing/vehicle_wash.h"

#include <algorithm>

namespace zunto {
namespace {

/// By the code that follows "mc_" in the vehicle's name.
struct Vehicle {
    std::string_view name;
    std::string_view sound;
    std::string_view word;
};

constexpr Vehicle vehicles[] = {
    {"mc_0", "vehicle/CarEngineStart1", "car_Voxa"},
    {"mc_1", "vehicle/CarEngineStart1", "car_Voxa"},
    {"mc_2", "vehicle/TruckHorn1", "icecreamtruck_Voxa"},
    {"mc_3", "vehicle/TruckHorn1", "truck_Voxa"},
};

constexpr std::string_view outWhistle = "whistle/Whistle5";
constexpr std::string_view inWhistle = "whistle/Whistle2";
constexpr std::string_view bubblingPatches[] = {"soap56", "soap57"};
constexpr int dirtyFrame = 11;
constexpr int cleanFrame = 12;

} // namespace

void VehicleWash::start()
{
    strtGame();
    std::vector<Clip> mcArray = movie.childrenContaining("mc_");
    std::erase(mcArray, movie.childAt(0));
    for (const Clip& vehicle : mcArray)
        vehicle.gotoAndStop(1).hide();
    const auto vehicle = content.row(mcArray);
    if (!vehicle)
        return;
    currentMc = *vehicle;
    playGame();
}

void VehicleWash::strtGame()
{
    fitCentred(movie["bg"].gotoAndStop(1), 1.01);
    ending.hide(movie["confity"]);
    rubArrow = scalingheight(movie["rubArrow"], 0.15).hide();
    tapArrow = movie["tapArrow"].gotoAndStop(1).hide();
    pipe = movie["pipe"].gotoAndStop(1).hide();
    cloth = movie["cloth"].gotoAndStop(1).hide();
    src = movie["src"].gotoAndStop(1).hide();
    src["frm1"].gotoAndStop(1);
    scalingheight(movie["hand_exp"], 0.15).hide();
}

void VehicleWash::playGame()
{
    music.loop(packSound("VehicleWashBG"));
    currentMc["done"].gotoAndStop(1).hide();
    currentMc["done2"].hide();
    currentMc["done3"].hide();
    for (const Clip& part : currentMc.childrenContaining("mc_"))
        part.hide();
    const Clip soap = currentMc["done1"]["_target"];
    for (const auto name : bubblingPatches)
        soap[name].gotoAndStop(1);
    foggArray = soap.childrenContaining("soap");
    for (const Clip& patch : foggArray)
        patch.setAlpha(0);
    for (const Clip& layer : {currentMc, movie["hand_exp"], src, rubArrow})
        layer.raise();

    vehicleSize = scalingheight(currentMc.show(), 0.8).bounds().size();
    placing(currentMc, W / 2 - vehicleSize.width / 2, H / 2 - 0.4 * vehicleSize.height);
    dots.start(movie, currentMc, [this] { bringVehicle(); });
}

void VehicleWash::bringVehicle()
{
    sounds.play(packSound("time to clean"));
    timelines.atLabel(currentMc["done"].show().gotoAndPlay(1), "stop", [this] { offerSponge(); });
}

void VehicleWash::offerSponge()
{
    currentMc["done"].gotoAndStop(dirtyFrame);
    scalingheight(src.show(), 0.2);
    placing(src, W - 1.01 * src.width(), H - 1.15 * src.height());
    src["frm1"].play();
    pointTheWay(src);
    offer(src, rubArrow, [this] { onSrcDown(); });
}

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
    for (const auto name : bubblingPatches)
        currentMc["done1"]["_target"][name].play();
    src.gotoAndStop(2);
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

void VehicleWash::checkGameOver()
{
    const Clip scrubbing = src["_hit"];
    for (const Clip& patch : foggArray) {
        if (patch.overlaps(scrubbing))
            patch.setAlpha(1);
    }
    if (std::ranges::any_of(foggArray, [](const Clip& patch) { return patch.alpha() <= 0; }))
        return;

    rubbing.cancel();
    onSrcUp();
    withdraw(src, rubArrow);
    src["frm1"].gotoAndStop(1);
    sounds.play(commonSound(outWhistle));
    whistle(inWhistle, 450ms);
    slide(src, {.y = H + src.height()}, 1s);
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
    currentMc["done"].hide();
    currentMc["done1"].play();
    currentMc["done2"].show();
    pipe.gotoAndStop(2);
    toolSound.loop(commonSound("water/WaterFall5"));
    const auto [width, height] = vehicleSize;
    drag = scope.drag(pipe, {.bounds = Rect{currentMc.x(), currentMc.y() + height / 1.5, 0.8 * width, height / 10}});
    scope.onMove(pipe, [this] { pipeMove(); });
    scope.onRelease(movie, [this] { stopPipeDrag(); });
    rinseTimer = scope.after(300ms, [this] { foggTimer(); });
}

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

void VehicleWash::pipeMove()
{
    if (!checkFogAlpha())
        return;
    currentMc["done3"].setAlpha(0).show();
    stopPipeDrag();
    withdraw(pipe, tapArrow);
    whistle(outWhistle, 100ms);
    slide(pipe, {.y = H + 1.05 * pipe.height()}, 1500ms, [this] { pipe.hide(); });
    scope.after(1s, [this] {
        scope.tween(currentMc["done2"], 2s, {.to = {.alpha = 0}, .ease = Ease::QuintInOut});
        scope.tween(currentMc["done3"], 2s, {.to = {.alpha = 1}, .onEnd = [this] { bringCloth(); }});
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
    currentMc["done2"].gotoAndStop(1);
    for (const auto name : bubblingPatches)
        currentMc["done1"]["_target"][name].gotoAndStop(1);
    currentMc["done"].gotoAndStop(cleanFrame);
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

void VehicleWash::clothDragUp()
{
    toolSound.stop();
    drag.cancel();
    scope.off(movie, Pointer::Release);
}

void VehicleWash::finalEnter()
{
    const Clip wiping = cloth["_hit"];
    const std::vector<Clip> drops = currentMc["done3"].childrenContaining("tar");
    for (const Clip& drop : drops) {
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
    currentMc["done3"].hide();
    const Clip done = currentMc["done"].show().play();

    const auto vehicle = std::ranges::find(vehicles, currentMc.name(), &Vehicle::name);
    std::vector<Location> chimeAndWord{commonSound("Sfx/SfxWindChime2")};
    if (vehicle != std::end(vehicles)) {
        chimeAndWord.push_back(packSound(vehicle->word));
        timelines.atLabel(done, "obj", [this, vehicle] { sounds.play(commonSound(vehicle->sound)); });
    }
    timelines.atLabel(done, "obj1", [this, chimeAndWord] { sounds.playInTurn(chimeAndWord); });
    timelines.atEnd(done, [this, done] {
        done.stop();
        cloth.hide();
        constexpr Staging overAll{.sized = true, .raised = true};
        ending.confetitycode(movie["confity"], {.ground = ending::Dimmed{overAll}, .confetti = overAll});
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
    drag = scope.drag(tool, {.bounds = Rect{least.x, least.y, W - least.x, H - least.y}});
}

void VehicleWash::slide(const Clip& tool, Look to, Duration length, Action then)
{
    scope.tween(tool, length, {.to = to, .ease = Ease::QuintInOut, .onEnd = std::move(then)});
}

void VehicleWash::whistle(std::string_view sound, Duration delay)
{
    scope.after(delay, [this, sound] { sounds.play(commonSound(sound)); });
}

} // namespace zunto
