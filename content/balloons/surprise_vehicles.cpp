#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/egg.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/balloons/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
namespace parts = balloons::vehicles;

/// In the egg's own units: it is 122 high about its middle.
constexpr int lands = parts::knockFrame;
constexpr int waits = 16; ///< The frame "stop".
constexpr int bursts = waits + 3;
constexpr int eggFrames = bursts + 21;
constexpr std::array pictures{"helicopter", "taxi", "motorcycle"};

const kit::EggDesign& design()
{
    return kit::eggDesigns[2];
}

/// The egg rocks about its bottom, harder as it cracks, and is heard on the frame "stop" of each rock.
Art rattle(int crack)
{
    Drawing shell = kit::eggShell(design());
    if (crack > 0)
        shell.add(kit::cracks(crack == 1 ? 0 : 2, design().shell));
    const double swing = 6 + 3 * crack;
    ClipBuilder clip;
    clip.place(shell.moved(0, -61))
        .at(0, 61)
        .key(10)
        .rotated(0)
        .key(13)
        .rotated(-swing)
        .key(16)
        .rotated(swing)
        .key(19)
        .rotated(-swing / 2)
        .key(22)
        .rotated(0);
    clip.label(13, parts::noise);
    return clip.lasts(36 - 6 * crack);
}

/// Drops in from above, lands with a knock and a squash, and settles; then waits and cracks, and bursts.
Art surpriseEgg()
{
    ClipBuilder egg;
    egg.place(kit::eggShell(design()).moved(0, -61))
        .frames(1, waits - 1)
        .at(0, -140)
        .key(lands, Ease::QuadIn)
        .at(0, 61)
        .key(lands + 2, Ease::QuadOut)
        .scaled(1.12, 0.88)
        .key(lands + 4)
        .scaled(0.95, 1.05)
        .key(waits - 1)
        .scaled(1);
    for (int crack = 0; crack < int(parts::rattles.size()); ++crack)
        egg.place(parts::rattles.at(std::size_t(crack)), rattle(crack)).onFrame(waits + crack);
    egg.label(waits, parts::waiting);

    // The halves only move and fade: a shell as large as this, turned, would be drawn anew on every frame.
    egg.place(kit::shellPart(design(), false)).from(bursts).key(bursts + 12, Ease::QuadIn).at(0, 70).alpha(0);
    egg.place(kit::shellPart(design(), true)).from(bursts).key(bursts + 12, Ease::QuadOut).at(0, -150).alpha(0);
    egg.place(kit::starBurst()).from(bursts).passThrough().scaled(0.4);
    egg.stop(eggFrames);
    return egg.lasts(eggFrames);
}

/// What each vehicle does once it is out: the helicopter lifts off, the taxi drives to and fro, the motorbike rears.
void goes(Placing& vehicle, int number)
{
    switch (number) {
    case 1:
        vehicle.key(34, Ease::SineInOut).at(0, -90).key(44).at(-20, -70).key(54).at(10, -95).key(60).at(0, -80);
        break;
    case 2: vehicle.key(34).at(-60, -40).key(46).at(60, -40).key(56).at(0, -40); break;
    default:
        vehicle.key(30, Ease::QuadOut)
            .rotated(-16)
            .key(38, Ease::BackOut)
            .rotated(0)
            .key(48)
            .at(40, -40)
            .key(58)
            .at(0, -40);
    }
}

/// Comes out of the egg, and then goes in its own way. Its bounds stay those of the box, whatever it does.
Art vehicleShow(int number)
{
    ClipBuilder clip;
    clip.frame(Rect::centred({0, -40}, 250, 250));
    clip.place(kit::rays(170, cream.withAlpha(0.6)))
        .passThrough()
        .at(0, -40)
        .scaled(0.3)
        .alpha(0)
        .key(8)
        .scaled(1)
        .alpha(1)
        .key(50)
        .key(60)
        .alpha(0);
    Placing& vehicle = clip.place(picture(pictures.at(std::size_t(number - 1)), 240))
                           .at(0, 30)
                           .scaled(0.2)
                           .key(10, Ease::BackOut)
                           .at(0, -40)
                           .scaled(1)
                           .key(24);
    goes(vehicle, number);
    clip.label(20, parts::chime).label(26, parts::noise);
    return clip.lasts(62);
}

} // namespace

Pack surpriseVehicles()
{
    Pack pack{parts::key};
    ClipBuilder& movie = pack.movie();
    movie.place(balloons::background, kit::livelyScenery(kit::Scenery::TownRoad));
    movie.place(contract::numbered(parts::egg, 1), surpriseEgg()).hidden().stopped();
    for (int number = 1; number <= int(parts::words.size()); ++number)
        movie.place(contract::numbered(parts::vehicle, number), vehicleShow(number)).hidden().stopped();
    movie.place(parts::dimmer, kit::dimmer()).hidden();
    movie.place(balloons::confetti, kit::confetti(kit::once(kit::wellDone()))).hidden();
    pack.promise(parts::promises());

    pack.music(parts::music, "sunny");
    for (int number = 1; const std::string_view word : parts::words) {
        pack.voice(fmt::format("{}_Voxa", word), word);
        Drawing motif = kit::shellPart(design(), false).scaled(1.1).moved(0, 34);
        motif.add(picture(pictures.at(std::size_t(number - 1)), 100).moved(0, -22));
        pack.item(number++, kit::icon(motif, kit::Scenery::TownRoad));
    }
    return pack;
}

} // namespace zunto::content
