/*
 * Builds the pack for a scrubbing game: a muddy pig on a farm, a brush, a hidden ending and
 * confetti, then the sounds and the icon. Parts are named through the activity's contract, so the
 * names and counts used here have to agree with it. The scene goes into "mainAct", and positions
 * around the pig are offsets from pigAt.
 */
#include "content/activities/scrubbing.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/spelled.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace rub = activities::rub;

/// About the middle of the screen, which is the origin of "mainAct".
constexpr Point pigAt{-120, 40};
// Offsets from pigAt: the first spot lands at {-230, -20}. There must be at least rub::pig::spots
// of them.
constexpr Point spots[] = {{-110, -60}, {60, -90}, {-20, 10}, {110, 40}, {-130, 80}, {30, 110}};
constexpr Point drips[] = {{-140, 190}, {-20, 200}, {100, 185}};

/// Confetti whose bursts play by themselves, since nothing starts them: the pig's ending only waits for one.
Art freeConfetti()
{
    ClipBuilder clip;
    for (int layout = 1; layout <= kit::confettiLayouts; ++layout)
        clip.state("", kit::confettiShower(layout), "victory").passThrough();
    return clip;
}

} // namespace

Pack cleanPig()
{
    Pack pack{rub::pig::key};
    pack.title = "Clean the Pig";
    ClipBuilder act;
    Drawing still = kit::scenery(kit::Scenery::Farm);
    // The shadow, at {-120, 210}, is added before the pig so that the pig covers it.
    still.add(kit::groundShadow(320).moved(pigAt + Point{0, 170})).add(picture("pig", 380).moved(pigAt));
    act.place(still);
    // Names count from 1 and the array from 0: target 1 takes spots[0].
    for (int j = 0; j < rub::pig::spots; ++j)
        act.place(contract::numbered(rub::target, j + 1), mudSpot(j + 1)).at(pigAt + spots[j]);
    for (int j = 0; j < 3; ++j)
        act.place(contract::numbered(rub::fall, j + 1), mudDrop()).at(pigAt + drips[j]);
    ClipBuilder finale;
    finale.place(kit::twinkles({-220, -200, 440, 400}, 12, palette::white)).at(pigAt);
    Drawing label = kit::banner({300, 100}, palette::pink);
    label.add(kit::spelled("pig", 'p', {-90, -36, 180, 72}, 58));
    finale.place(kit::bouncing(label, 14, 36)).at(pigAt + Point{0, -250});
    act.place(rub::finished, finale).hidden().passThrough();
    // The brush has its own place in "mainAct", not an offset from the pig.
    act.place(rub::tool, scrubbingBrush()).at(330, 40);
    act.place(contract::confetti, freeConfetti()).hidden();
    pack.movie().place("mainAct", act);
    pack.promise(rub::pig::promises());

    pack.music(rub::pig::music, "farm");
    pack.sound(rub::pig::instruction, Sound::instruction("Time to clean! Scrub all the mud off the pig."));
    // The icon repeats the pig at 220 instead of 380, with two of the mud spots shrunk to suit.
    Drawing motif = picture("pig", 220);
    motif.add(mudSpot(2).scaled(0.6).moved(-30, -20)).add(mudSpot(3).scaled(0.5).moved(50, 40));
    pack.item(kit::icon(motif, palette::lighter(palette::pink, 0.3)));
    return pack;
}

} // namespace zunto::content
