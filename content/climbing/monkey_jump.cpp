#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/climbing/contract.h"
#include "games/kit/words/letters.h"

namespace zunto::content {
namespace {

using kit::Scenery;
namespace parts = climbing::monkey;

constexpr double monkeyHeight = 110;
/// Where the river's surface lies about a stone, below the stone's origin, on which the monkey stands.
constexpr double waterline = 36;
constexpr Point home{0, 298};
constexpr double rowY[] = {132, 8};
constexpr double columnX[] = {-215, 0, 215};
constexpr Point food{0, -94};

Drawing monkey(double size = monkeyHeight)
{
    return picture("monkey", size).moved(0, -size / 2);
}

/// The river between two grassy banks, under the jungle.
Drawing riverScene()
{
    Drawing scene = kit::scenery(Scenery::Jungle);
    scene.add(kit::hill(1900, 70, palette::lighter(palette::green, 0.25)).moved(0, -44));
    scene.add(kit::wave(1600, 300, palette::lighter(palette::sky, 0.1)).moved(0, -62));
    for (const double x : {-560, -300, 330, 600})
        scene.add(kit::bush(palette::green).scaled(0.8).moved(x, -74));
    scene.add(kit::hill(1900, 110, palette::lighter(palette::lime, 0.1)).moved(0, 330));
    for (int k = 0; k < 9; ++k)
        scene.add(kit::grassTuft().scaled(1.2).moved(-680 + k * 170, 306 + k % 2 * 10));
    // The line of text that names the letter.
    return scene.add(kit::banner({560, 96}, palette::orange).moved(0, -262));
}

/// A flat stone in the river with its letter in the field `ans`. The monkey stands on its origin.
Art stone(int beat)
{
    Drawing rock = Drawing{}.fill(ellipse({0, waterline + 4}, 104, 18), palette::lighter(palette::sky, 0.55));
    rock.add(kit::rock(palette::lighter(palette::grey, 0.45)).scaled(2, 1.3).moved(0, 45));
    ClipBuilder clip;
    clip.frame({-105, -50, 210, 112});
    clip.place(rock);
    clip.place(parts::letter, textField(Rect::centred({0, 14}, 110, 58), 54, palette::ink)).passThrough();
    // A ring of foam that comes and goes about it.
    Drawing ring = Drawing{}.stroke(ellipse({0, waterline + 6}, 100, 16), palette::white, 4);
    clip.place(ring).alpha(0.8).key(24 + beat * 4).alpha(0.2).key(48).alpha(0.8);
    return clip;
}

/// Slips off the stone, sinks with a splash, climbs back out and shakes himself: then he is put back where he jumped
/// from.
Art falling()
{
    ClipBuilder sinking;
    sinking.clipTo(rectangle({-200, -400, 400, 400 + waterline + 6}));
    sinking.place(monkey())
        .key(5, Ease::QuadOut)
        .at(14, -26)
        .rotated(18)
        .key(11, Ease::QuadIn)
        .at(24, 150)
        .rotated(34)
        .key(24)
        .at(24, 160)
        .rotated(0)
        .key(32, Ease::BackOut)
        .at(18, 84)
        .key(42, Ease::QuadOut)
        .at(6, 0)
        .key(46)
        .rotated(-8)
        .key(50)
        .rotated(7)
        .key(54)
        .rotated(0)
        .alpha(1)
        .key(60)
        .alpha(0);

    ClipBuilder clip;
    clip.place(sinking);
    clip.place(kit::spray(palette::lighter(palette::sky, 0.4))).frames(9, 22).at(24, waterline).scaled(0.8);
    // He shakes himself dry on the stone before he is back where he jumped from.
    clip.place(kit::spray(palette::lighter(palette::sky, 0.5))).frames(44, 57).at(6, -50).scaled(0.6);
    const Drawing ring = Drawing{}.stroke(ellipse({}, 90, 20), palette::white, 6);
    clip.place(ring).frames(9, 40).at(24, waterline + 6).scaled(0.3).alpha(1).key(30).scaled(1.3).alpha(0);
    clip.label(9, parts::splash);
    return clip.stop(60);
}

/// Peels and eats the banana, and jumps for joy.
Art eating()
{
    ClipBuilder clip;
    clip.place(monkey())
        .key(10)
        .scaled(1.03, 0.97)
        .key(20)
        .scaled(1)
        .key(30)
        .scaled(1.03, 0.97)
        .key(40)
        .scaled(1)
        .key(46, Ease::QuadOut)
        .at(0, -40)
        .key(52, Ease::QuadIn)
        .at(0, 0);
    clip.place(picture("banana", 60))
        .frames(1, 36)
        .at(30, -70)
        .rotated(-30)
        .key(12)
        .scaled(0.75)
        .key(24)
        .scaled(0.5)
        .key(36)
        .scaled(0.2);
    clip.place(kit::sparkle(18)).frames(38, 56).at(-40, -130).scaled(0.4).key(48).scaled(1.2).alpha(0);
    return clip.stop(56);
}

Art monkeyClip()
{
    ClipBuilder mon;
    mon.state("", kit::breathing(monkey()));
    mon.state("", kit::bouncing(monkey().rotated(-8), 18, 12));
    mon.state(parts::fall, falling(), parts::fall);
    mon.state(parts::eating, eating(), parts::eating);
    return mon;
}

Art scene()
{
    ClipBuilder activity;
    activity.place(riverScene());
    for (int row = 1; row <= parts::rows; ++row)
        for (int column = 1; column <= parts::columns; ++column)
            activity.place(parts::stone(column, row), stone((row - 1) * parts::columns + column - 1))
                .at(columnX[column - 1] + (row == 2 ? 18 : -18), rowY[row - 1]);
    ClipBuilder endPoint;
    endPoint.place(parts::foodPicture, kit::floating(picture("banana", 96).moved(0, -40), 6));
    activity.place(parts::food, endPoint).at(food);
    activity.place(parts::line, textField(Rect::centred({0, -266}, 420, 60), 44, palette::ink)).passThrough();
    activity.place(parts::monkey, monkeyClip()).at(home).passThrough();
    activity.place(parts::dimmer, kit::dimmer()).hidden();
    // He leaps without squashing, so that over the dimmed river he is only moved, never drawn again.
    activity.place(parts::confetti, kit::confetti(kit::leaping(monkey(220), 30))).hidden();
    return activity;
}

} // namespace

Pack monkeyJump()
{
    Pack pack{parts::key};
    pack.movie().place(parts::scene, scene());
    pack.promise(parts::promises());
    pack.music(parts::music, "island");
    pack.sound(parts::instruction, Sound::instruction("Jump on the letter"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter[0]));
        Drawing motif = kit::rock(palette::lighter(palette::grey, 0.45)).scaled(1.5, 1.3).moved(30, 60);
        motif.add(lettering(letter, 56, palette::ink).moved(30, 36)).add(monkey(110).moved(-48, -4));
        pack.item(number++, kit::icon(motif, Scenery::Jungle));
    }
    return pack;
}

} // namespace zunto::content
