/*
 * Builds the pack of a spelling game in which a dinosaur crashes into a tree, loses teeth and gets
 * them back as letters. clumsyDino puts the parts on a movie of three frames: nothing is placed on
 * the first, the crash is on the second, and the spelling scene, dinosaur, tiles and helpers are
 * on the third. The crash is timed by rides, which fall hands on to the row of teeth and to the
 * teeth that drop. Clips and sounds go by the names in the teeth namespace, and words by their own
 * spelling.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/spelling/dinosaur.h"
#include "games/kit/words/spelling.h"
#include "games/spelling/contract.h"

#include <fmt/core.h>

namespace zunto::content {

namespace teeth = spelling::teeth;
namespace {

using namespace palette;

// The pictures of the cloud and the voices are both made from these lists, so a word that is added
// here gets both.
constexpr std::array<WordList, 2> banks{spellingWordList3, spellingWordList4};
constexpr double groundLevel = 236;
constexpr Point treeAt{430, groundLevel};

/// One way of arriving at the tree: on what, and the frames of the crash, of the lost teeth and of the end.
struct Ride {
    int impact;
    int teeth;
    int end;
};
// The index is the variant: 0 on a skateboard, 1 in a toy car, 2 on foot. Each row must leave 14
// frames from the impact to the teeth, for the recoil, and 22 from the teeth to the end, for the
// drop. In the first, 66 + 14 = 80 comes before 96, and 96 + 22 = 118 before 120.
constexpr Ride rides[] = {{66, 96, 120}, {66, 96, 120}, {111, 139, 162}};

Drawing skateboard()
{
    Drawing board;
    board.add(kit::glossy(rectangle({-150, -18, 300, 22}, 11), purple));
    for (const double x : {-100, 100})
        board.fill(circle({x, 18}, 18), ink).fill(circle({x, 18}, 8), yellow);
    return board;
}

Drawing toyCar()
{
    Drawing car;
    car.add(kit::glossy(svgPath("M-190 -60Q-180 -100 -120 -100H120Q180 -100 190 -60V20H-190Z"), red));
    car.fill(rectangle({-150, -86, 300, 16}, 8), white.withAlpha(0.35));
    for (const double x : {-120, 120})
        car.fill(circle({x, 22}, 32), ink).fill(circle({x, 22}, 14), grey);
    return car;
}

// The left foot is highest at frame 6 and the right one at frame 12. Both end as they began, so
// the steps repeat without a jump.
Art feet()
{
    ClipBuilder feet;
    for (const double side : {-1, 1}) {
        const Drawing foot = kit::shaded(ellipse({}, 62, 30), Colour::rgb(0x5BB850));
        feet.place(foot)
            .at(side * 90, 0)
            .key(6)
            .at(side * 90, side < 0 ? -24 : 0)
            .key(12)
            .at(side * 90, side < 0 ? 0 : -24)
            .key(18)
            .at(side * 90, 0);
    }
    return feet.lasts(18);
}

// Three loose teeth at half size, which appear at the frame where the row's own teeth vanish. They
// spread as they drop, from -50, 10 and 60 to -80, 52 and 162, and turn by 140, 200 and 260
// degrees.
Art fallenTeeth(int from)
{
    ClipBuilder teeth;
    int k = 0;
    for (const double x : {-50.0, 10.0, 60.0}) {
        teeth.place(cleanTooth().scaled(0.5))
            .frames(from, from + 40)
            .at(x, 40)
            .rotated(0)
            .key(from + 22, Ease::QuadIn)
            .at(x * 2.2 + 30, groundLevel - 20)
            .rotated(140 + 60 * k++);
    }
    return teeth;
}

/// The row of a dinosaur that is about to lose its middle teeth, at the frame `lost`.
Art teethThatFall(int lost, int frames)
{
    ClipBuilder row;
    for (int place = 0; place < teethInRow; ++place) {
        Placing& tooth = row.place(cleanTooth()).at(toothX(place), 0);
        // Places 2 to 4 are the middle three of seven, counted from 0: as many as fallenTeeth
        // drops.
        if (place >= 2 && place <= 4)
            tooth.frames(1, lost - 1);
    }
    // Stopping on the last frame keeps the gaps. A repeat would bring the teeth back.
    return row.lasts(frames).stop(frames);
}

/// The dinosaur rides in, crashes into the tree, and loses teeth.
Art fall(int variant)
{
    const Ride ride = rides[variant];
    ClipBuilder rider;
    // The feet go in before the head, which covers their tops, while the board and the car come
    // after it and stand in front.
    if (variant == 2)
        rider.place(feet()).at(0, 166);
    // The head is 640 high on its own, so this is about half size, with the chin 165 below the
    // middle. The rides are placed to meet it: the deck of the skateboard is at 182 - 18 = 164.
    rider.place(dinosaur(teethThatFall(ride.teeth, ride.end))).height(330);
    if (variant == 0)
        rider.place(skateboard()).at(0, 182);
    if (variant == 1)
        rider.place(toyCar()).at(0, 150);

    ClipBuilder clip;
    const double hit = treeAt.x - 260;
    // Speeds up until the impact, is squashed and thrown back, and comes to rest 90 to the left of
    // the hit 14 frames later. The twinkles and the fallen teeth are placed at that resting point,
    // so these offsets must change together.
    clip.place(rider)
        .at(-1100, 0)
        .key(ride.impact, Ease::QuadIn)
        .at(hit, 0)
        .key(ride.impact + 4, Ease::QuadOut)
        .at(hit - 60, 10)
        .scaled(1.08, 0.9)
        .rotated(-8)
        .key(ride.impact + 14, Ease::BackOut)
        .at(hit - 90, 0)
        .scaled(1)
        .rotated(-4)
        .key(ride.end)
        .rotated(0);
    ClipBuilder dizzy;
    dizzy.place(kit::starBurst());
    // Shown for sixteen frames, the length of the clip, so the burst plays once.
    clip.place(dizzy.lasts(16)).frames(ride.impact, ride.impact + 15).at(hit + 120, -120).passThrough();
    clip.place(ClipBuilder{oneToAFrame({kit::twinkles(Rect::centred({}, 220, 80), 4, yellow)})})
        .frames(ride.impact + 10, ride.end)
        .at(hit - 90, -190)
        .passThrough();
    clip.place(fallenTeeth(ride.teeth)).at(hit - 90, 0);
    return clip.lasts(ride.end).stop(ride.end);
}

Art fallScene()
{
    ClipBuilder scene;
    scene.place(kit::scenery(kit::Scenery::Jungle).add(kit::tree().scaled(1.5).moved(treeAt)));
    ClipBuilder dino;
    // The states are added in the order of rides, so a state's place is its variant.
    for (int variant = 0; variant < 3; ++variant)
        dino.state("", fall(variant), teeth::words::fall);
    scene.place(teeth::dino, dino);
    scene.place(teeth::words::hitArea, area(Rect::centred({}, 10, 10))).at(0, 0).passThrough();
    return scene;
}

/// The background, and its pan to the next dinosaur.
Art spellingScene()
{
    Drawing strip = kit::scenery(kit::Scenery::Jungle);
    strip.add(kit::scenery(kit::Scenery::Jungle).moved(kit::wideScene - 1, 0)); // Overlapping, with no seam.
    ClipBuilder scene;
    // The pan ends with the second copy exactly where the first one stood, so going back to frame
    // 1 for the next dinosaur shows no jump. It moves only from frame 2 on, which lets frame 1
    // hold still.
    scene.place(strip).key(2).key(30, Ease::QuadInOut).at(1 - kit::wideScene, 0);
    return scene.lasts(30).stop(1);
}

/// A gap on its first frame, a tooth of the tile's colour with its letter on its second, and a clean tooth on its
/// third.
Art slot()
{
    ClipBuilder slot;
    slot.place(Drawing{}.fill(toothOutline(), Colour::rgb(0x5A1430)).stroke(toothOutline(), white.withAlpha(0.6), 3))
        .onFrame(1);
    slot.place(teeth::words::wanted, textField(Rect::centred({0, 50}, 64, 72), 56, ink)).onFrame(1).hidden();
    slot.place(cleanTooth()).frames(2, 3);
    ClipBuilder letterTooth;
    // Drawn 50 higher and placed 50 lower again, which puts the origin of this clip in the middle
    // of the tooth and not at its root. The clip then turns and scales about its middle.
    letterTooth.place(Drawing{}
                          .fill(toothOutline(), linear(lighter(yellow, 0.3), orange), darker(orange, 0.3), 3)
                          .moved(0, -toothSize.height / 2));
    letterTooth.place(teeth::words::toothLetter, textField(Rect::centred({0, 2}, 64, 72), 56, ink));
    slot.place(teeth::words::letterTooth, letterTooth).onFrame(2).at(0, toothSize.height / 2);
    slot.place(shine()).onFrame(3).passThrough();
    // Present on all three frames. The areas are 56 wide and the teeth 74 apart, so neighbours
    // leave 18 between them.
    slot.place(teeth::words::reach, area(Rect{-28, 10, 56, 84}));
    return slot.lasts(3).stop(1);
}

Art teethRow()
{
    ClipBuilder row;
    // The names count from 1, the places from 0.
    for (int place = 0; place < teethInRow; ++place)
        row.place(contract::numbered(teeth::words::gap, place + 1), slot()).at(toothX(place), 0);
    row.place(teeth::star, teethStar()).at(0, 50).hidden().passThrough();
    return row;
}

Art tile(Colour colour)
{
    ClipBuilder tile;
    // A fixed box keeps the tile's size the same when frame 2 adds the glow and grows the tile by
    // a tenth.
    tile.frame(Rect::centred({}, 112, 116));
    tile.place(kit::tile({104, 108}, colour)).onFrame(1);
    tile.place(Drawing{}.add(kit::glow(70, cream)).add(kit::tile({104, 108}, colour)).scaled(1.1)).onFrame(2);
    tile.place(teeth::words::tileLetter, textField(Rect::centred({0, -6}, 96, 100), 76, ink));
    // The panel sets the tiles 80 apart, closer than their width of 104, so the tiles overlap, but
    // these areas of 70 do not.
    tile.place(teeth::words::tileHit, area(Rect::centred({}, 70, 70)));
    return tile.lasts(2).stop(1);
}

Art panel()
{
    ClipBuilder panel;
    Drawing shelf;
    shelf.add(kit::shaded(rectangle({-330, -140, 660, 140}, 30), wood));
    shelf.fill(rectangle({-310, -24, 620, 14}, 7), darker(wood, 0.3).withAlpha(0.4));
    panel.place(teeth::words::line, shelf);
    // The tiles stand from -240 to 240 and start hidden. The remainder lets the colours start over
    // if there are fewer of them than tiles.
    for (int i = 0; i < teethInRow; ++i)
        panel.place(contract::numbered(teeth::words::tile, i + 1), tile(brights[std::size_t(i) % brights.size()]))
            .at(-240 + i * 80, -70)
            .hidden();
    panel.place(teeth::words::letterHand, kit::tappingHand())
        .at(0, -70)
        .rotated(180)
        .scaled(0.6)
        .hidden()
        .passThrough();
    return panel;
}

Art cloudWithPictures()
{
    ClipBuilder cloud;
    cloud.place(kit::cloud(2).fitted(Rect::centred({}, 420, 300)));
    // Each state is named after its word, the same key that addSounds gives to its voice.
    for (const WordList bank : banks)
        for (const std::string_view word : bank)
            cloud.state(std::string{word}, picture(word, 190)).at(0, 10);
    return cloud;
}

Art confettiHolder()
{
    ClipBuilder holder;
    // Both showers have the same name, so the current frame decides which of them that name means.
    holder.place(teeth::confetti, kit::confettiShower(2)).onFrame(1).stopped().passThrough();
    holder.place(teeth::confetti, kit::confettiShower(5)).onFrame(2).stopped().passThrough();
    return holder.lasts(2).stop(1).stop(2);
}

void addSounds(Pack& pack)
{
    pack.music(teeth::words::music, "skipping");
    pack.sound("skateboard", Sound::effect("rattle"));
    pack.sound("toycar", Sound::effect("car"));
    pack.sound("Walking4", Sound::effect("thud"));
    pack.sound(teeth::words::impact, Sound::effect("bonk"));
    pack.sound(teeth::words::teethFall, Sound::effect("clink"));
    pack.sound(teeth::words::instruction, Sound::instruction("Fix the dinosaur's teeth!"));
    pack.sound(teeth::words::pick, Sound::effect("pick"));
    pack.sound(teeth::words::wrong, Sound::effect("oops"));
    // Each sound is named by its capital letter alone, so it must be asked for in capitals.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        pack.sound(std::string{letter}, Sound::letterName(letter));
    for (const WordList bank : banks)
        for (const std::string_view word : bank)
            pack.voice(word, word);
    pack.sound(teeth::call, Sound::instruction("Brushing time!"));
    pack.sound(teeth::brushing, Sound::effect("wipe"));
    pack.sound(teeth::words::chime, Sound::effect("sparkle"));
    pack.sound(teeth::words::exit, Sound::effect("dinosaur"));
    pack.sound(teeth::words::cheer, Sound::effect("cheer"));
}

Drawing motif(std::string_view word)
{
    Drawing motif;
    // Centres the row: for "cat" the teeth stand at -76, 0 and 76. A tooth of 64 scaled by 1.1 is
    // about 70 wide, so the step of 76 leaves a small gap.
    double x = -double(word.size() - 1) * 38;
    for (const char letter : word) {
        motif.add(Drawing{}
                      .fill(toothOutline(), linear(lighter(yellow, 0.3), orange), darker(orange, 0.3), 3)
                      .scaled(1.1)
                      .moved(x, -70));
        motif.add(lettering(std::string{letter}, 50, ink).moved(x, -8));
        x += 76;
    }
    return motif;
}

} // namespace

Pack clumsyDino()
{
    Pack pack{teeth::words::pack, teeth::words::key};
    pack.title = "Clumsy Dino";
    MovieBuilder& movie = pack.movie();
    // The two scenes share one name, which means the crash on frame 2 and the background on frame
    // 3.
    movie.place(teeth::scene, fallScene()).onFrame(2);
    movie.place(teeth::scene, spellingScene()).onFrame(3);
    movie.place(teeth::dino, dinosaur(teethRow())).onFrame(3);
    movie.place(teeth::words::cloud, cloudWithPictures()).onFrame(3).at(-1000, 0).passThrough();
    movie.place(teeth::words::panel, panel()).onFrame(3);
    movie.place(teeth::icon, brushIcon()).onFrame(3).hidden();
    movie.place(teeth::brush, toothbrush()).onFrame(3).hidden();
    movie.place(teeth::hand, brushingHand()).onFrame(3).hidden().passThrough();
    movie.place(teeth::victory, confettiHolder()).onFrame(3).hidden().passThrough();
    movie.place(teeth::popUp, area(kit::sceneBox(kit::narrowScene))).onFrame(3).hidden().passThrough();
    // Each frame stops, so the movie moves on only when it is told to.
    movie.lasts(3).stop(1).stop(2).stop(3);
    addSounds(pack);
    pack.item(1, kit::icon(motif("cat"), kit::Scenery::Jungle));
    pack.item(2, kit::icon(motif("frog"), kit::Scenery::Jungle));
    pack.promise(teeth::words::promises());
    return pack;
}

} // namespace zunto::content
