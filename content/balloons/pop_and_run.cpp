#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/scenery.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/balloons/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using kit::leafGreen;
namespace parts = balloons::popAndRun;

/// In the units of an animal, which stands on its origin, 150 high; its balloon floats above it.
constexpr Point balloonAt{0, -330};
constexpr double animalSize = 150;

Drawing animalArt(std::string_view animal)
{
    return picture(animal, animalSize, Facing::Right).moved(0, -animalSize / 2);
}

/// Frame 1: empty, where it rests; then the balloon bursts.
Art burstOnce(Colour colour)
{
    ClipBuilder blast;
    blast.frame(Rect::centred(balloonAt, 4, 4));
    blast.place(kit::balloonBurst(colour)).from(2).at(balloonAt);
    return blast.lasts(12);
}

Art falling(std::string_view animal)
{
    ClipBuilder fall;
    fall.place(animalArt(animal).moved(0, animalSize / 2)).at(0, -animalSize / 2).rotated(-10).key(2).rotated(10);
    return fall.lasts(2);
}

/// It bounds off the way it faces, and is gone.
Art runner(std::string_view animal)
{
    ClipBuilder run;
    Placing& runs = run.place(animalArt(animal)).key(1, Ease::Linear);
    for (int hop = 1; hop <= 8; ++hop)
        runs.key(hop * 4, Ease::Linear).at(hop * 95.0, hop % 2 ? -34 : 0);
    return kit::once(run.lasts(34));
}

/// Hanging from a balloon; falling once it has burst; landed and running.
Art animalOnBalloon(std::string_view animal, int k)
{
    const Colour colour = bright(k);
    ClipBuilder clip;
    Drawing hanging = kit::balloon(colour).moved(balloonAt);
    hanging.add(animalArt(animal));
    clip.place(hanging).onFrame(parts::rising);
    clip.place(parts::fall, falling(animal)).onFrame(parts::falling).stopped();
    clip.place(parts::runner, runner(animal)).onFrame(parts::running);
    for (const int frame : {parts::falling, parts::running})
        clip.place(parts::burst, burstOnce(colour)).onFrame(frame).stopped().passThrough();
    for (const int frame : {parts::rising, parts::falling, parts::running})
        clip.stop(frame);
    clip.lasts(parts::running);
    return clip;
}

/// Tall grass and flowers along the bottom edge, in front of the animals. Its origin is its top left, and only its
/// top third shows.
Art foreground()
{
    Drawing grass;
    grass.fill(rectangle({0, 186, kit::wideScene, 460}), linear(leafGreen, darker(leafGreen, 0.2)));
    for (int k = 0; k < 40; ++k) {
        const double x = k * kit::wideScene / 40 + 12 * (k % 3);
        grass.add(kit::grassTuft(k % 2 ? leafGreen : lighter(leafGreen, 0.15)).scaled(1.6).moved(x, 192));
        if (k % 5 == 2)
            grass.add(kit::flower(bright(k)).scaled(0.5).moved(x + 14, 196));
    }
    ClipBuilder front;
    front.frame(Rect{0, 0, kit::wideScene, 640}).passThrough();
    front.place(grass).passThrough();
    return front;
}

Art loadingCover()
{
    ClipBuilder cover;
    cover.place(Drawing{}.fill(rectangle(kit::sceneBox()), lighter(sky, 0.5)));
    return cover;
}

} // namespace

Pack popAndRunAnimals()
{
    Pack pack{parts::key};
    ClipBuilder& movie = pack.movie();
    movie.place(balloons::background, kit::anchored(kit::livelyScenery(kit::Scenery::Meadow), {0, 0}));
    for (int set = 1; const std::string_view animal : parts::animals) {
        for (int k = 0; k < parts::perSet; ++k)
            movie.place(parts::animalOf(set, k), animalOnBalloon(animal, k + set)).hidden().stopped();
        pack.voice(fmt::format("{}_Voxa", animal), animal);
        Drawing motif = kit::balloon(bright(set)).scaled(0.4).moved(0, -50);
        motif.add(picture(animal, 70, Facing::Right).moved(0, 34));
        pack.item(set++, kit::icon(motif, kit::Scenery::Meadow));
    }
    movie.place(parts::front, foreground()).hidden();
    movie.place(parts::loading, loadingCover());
    movie.place(parts::dimmer, kit::dimmer()).hidden();
    movie.place(balloons::confetti, kit::confetti(kit::once(kit::wellDone()))).hidden();
    pack.promise(parts::promises());
    pack.music(parts::music, "farm");
    return pack;
}

} // namespace zunto::content
